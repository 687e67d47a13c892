/*
 * Fills four pop-ups of the new world from the state of a stage: the claim at home, the key
 * points, the information on the stage being played, and the pause menu. The claim dialog is
 * handed its stage as page data, while the others ask the manager for the current one. The two
 * dialogs with a countdown subscribe in Refresh and clear in Hide, so a page refreshed twice is
 * still subscribed once. The claim and the pause menu are the ones that change a stage; the rest
 * only show it.
 */
#include "world/new_world/ui/new_world_dialogs.h"

#include "islands/island_mgr.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_vo.h"
#include "world/new_world/ui/new_world_stage_pages.h"

REGISTER_COMPONENT(NewWorldRewardDialog);
REGISTER_COMPONENT(NewWorldKeyPointRewardDialog);
REGISTER_COMPONENT(NewWorldInformationDialog);
REGISTER_COMPONENT(NewWorldPauseDialog);

namespace {

std::string LeftTime() {
    return Tools::FormatTime(Game::newWorldMgr->GetEndCountDown(), false);
}

/// A super-VIP sees, and is paid, every reward twice: the second time with the mark.
std::vector<NewWorldRewardData> Shown(const std::vector<RewardData>& rewards) {
    // The marked copies follow as a block, not in pairs: rewards A and B are listed as A, B, then
    // A and B again with the mark.
    auto shown = NewWorldStage::ConvertAllRewards(rewards, false);
    if (Game::user->IsSVip()) {
        const auto copies = NewWorldStage::ConvertAllRewards(rewards, true);
        shown.insert(shown.end(), copies.begin(), copies.end());
    }
    return shown;
}

}  // namespace

// The claim

void NewWorldRewardDialog::Refresh() {
    NewWorldUIPage::Refresh();
    newWorldStage = Data<std::shared_ptr<NewWorldStage>>();
    if (!newWorldStage) return ClosePage(this);
    keyPointListAdapter->Fill<NewWorldRewardItem>(Shown(newWorldStage->GetKeyPointRewards()));
    taskListAdapter->Fill<NewWorldRewardItem>(Shown(newWorldStage->GetTaskRewards()));
}

void NewWorldRewardDialog::Hide() {
    // The callback is static and outlives the page, so one left unused by this showing is dropped
    // here, or it would run after some later claim.
    claimRewardCallBack = nullptr;
    NewWorldUIPage::Hide();
}

void NewWorldRewardDialog::CollectRewardEffect(RecyclingList& list) {
    for (const NewWorldRewardItem* cell : list.VisibleCells<NewWorldRewardItem>())
        cell->FlyRewardEffect();
}

void NewWorldRewardDialog::OnClaimRewardClicked() {
    if (!newWorldStage) return;
    // The effects start from cells that still show the rewards, so they go before ClaimRewards
    // pays out what the stage holds.
    CollectRewardEffect(*keyPointListAdapter);
    CollectRewardEffect(*taskListAdapter);
    newWorldStage->ClaimRewards();
    // Taken out of the static before it is called, so it cannot run a second time. This has to
    // come before ClosePage, because Hide drops whatever is still set.
    if (const auto callback = std::exchange(claimRewardCallBack, nullptr)) callback();
    ClosePage(this);
}

// The key points

void NewWorldKeyPointRewardDialog::Refresh() {
    NewWorldUIPage::Refresh();
    events.Clear();
    events.On(*Game::newWorldMgr, NewWorldMgr::Event::RefreshLeftTime, this,
              &NewWorldKeyPointRewardDialog::EventRefreshLeftTime);
    EventRefreshLeftTime();
    const NewWorldStage* stage = CurStage();
    if (!stage) return;
    const int target = Game::newWorldMgr->GetTaskPprogressTarget();
    const int count = Game::islandMgr->taskManager->TaskCompletedCount();
    textProgress->SetText(fmt::format("{}/{}", count, target));
    // With 3 tasks done of a target of 5 the bar stands at 0.6; a target of 0 gives an empty bar
    // instead of a division by zero.
    imgProgress->SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
    const bool isAllDone = stage->IsKeyPointFinished();
    objFinishedAll->SetActive(isAllDone);
    const auto all = stage->GetShowKeyPoinAllRewards();
    listAdapter->Fill<NewWorldRewardItem>(all);
    objKeyPointNone->SetActive(all.empty());
    objReward->SetActive(!isAllDone);
    const auto next = stage->GetKeyPointReward();
    propItem->SetActive(next.has_value());
    if (!next) return;
    propItem->InitPropItem(next->propType, next->param);
    propItem->SetPropNum(next->propNum);
    textPropCount->SetText("x" + Tools::ToDisplayUnit(next->propNum));
}

void NewWorldKeyPointRewardDialog::Hide() {
    events.Clear();
    NewWorldUIPage::Hide();
}

void NewWorldKeyPointRewardDialog::EventRefreshLeftTime() {
    textLeftTime->SetText(LeftTime());
}

void NewWorldKeyPointRewardDialog::OnOkClicked() {
    Close();
}

// The information

void NewWorldInformationDialog::Refresh() {
    NewWorldUIPage::Refresh();
    events.Clear();
    const auto& stage = Game::newWorldMgr->GetCurNewWorldStage();
    if (!stage) return ClosePage(this);
    NewWorldLook::ShowBuffs(*stage, *imgLeftContryProp, *textLeftDesc, *imgRightContryProp,
                            *textRightDesc);
    textTitle->SetText(stage->GetStageName());
    newWorldStageItem->PauseScalePingPong();
    newWorldStageItem->UpdateItem(stage);
    // Unlike the claim dialog, both lists here leave out the super-VIP copies, so a reward is
    // listed once even for a player who is paid it twice.
    keyPointListAdapter->Fill<NewWorldRewardItem>(
        NewWorldStage::ConvertAllRewards(stage->GetKeyPointRewards(), false));
    taskListAdapter->Fill<NewWorldRewardItem>(
        NewWorldStage::ConvertAllRewards(stage->GetTaskRewards(), false));
    events.On(*Game::newWorldMgr, NewWorldMgr::Event::RefreshLeftTime, this,
              &NewWorldInformationDialog::EventRefreshLeftTime);
    EventRefreshLeftTime();
}

void NewWorldInformationDialog::Hide() {
    events.Clear();
    NewWorldUIPage::Hide();
}

void NewWorldInformationDialog::EventRefreshLeftTime() {
    textLeftTime->SetText(LeftTime());
}

// The pause

void NewWorldPauseDialog::Refresh() {
    NewWorldUIPage::Refresh();
    newWorldStage = Game::newWorldMgr->GetCurNewWorldStage();
    // Only the newest stage can be started over or ended; an older one is only left.
    const bool isNewest = newWorldStage && Game::user->NewWorldVo().curStage == newWorldStage->Id();
    objBtnEnd->SetActive(isNewest);
    objBtnRestart->SetActive(isNewest);
}

void NewWorldPauseDialog::OnContinueClicked() {
    Close();
}

void NewWorldPauseDialog::OnQuitClicked() {
    Close();
    // Leaving by this button changes nothing on the stage itself. It passes false, where
    // restarting and ending pass true.
    Game::islandMgr->GotoNormalStage(false);
}

void NewWorldPauseDialog::OnReStartClicked() {
    // The lambda keeps its own shared pointer and not `this`, so the answer acts on the stage the
    // menu was opened for, even if the page is gone by then.
    PromptDialog::ShowTip(Localization::Get("NewWorld_des2"), [stage = newWorldStage] {
        if (stage) stage->StageReStart();
        Game::islandMgr->GotoNormalStage(true);
    });
}

void NewWorldPauseDialog::OnEndClicked() {
    PromptDialog::ShowTip(Localization::Get("NewWorld_des3"), [stage = newWorldStage] {
        // The stage is ended first and the player sent home after; without a stage the trip home
        // still happens.
        if (stage) stage->StageEnd();
        Game::islandMgr->GotoNormalStage(true);
    });
}
