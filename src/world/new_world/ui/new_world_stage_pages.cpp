/*
 * Runs the new world's stage list and the dialogs a stage leads to: its unlock requirements, its
 * entry and the purchase of immediate rewards. The list fills its cells from the manager's stages,
 * a cell follows its stage's StateChange event, and a click picks the next dialog from the stage's
 * state. The shared stage pointer travels as page data and is read in Refresh; the entry and
 * purchase dialogs close themselves when it is null. Subscriptions are cleared before they are
 * made again, since Refresh and UpdateItem can run repeatedly on one object.
 */
#include "world/new_world/ui/new_world_stage_pages.h"

#include <algorithm>

#include "base/numbers.h"
#include "cards/card.h"
#include "cards/ui/card_look.h"
#include "config/world_tables.h"
#include "islands/building/ui/building_upgrade_dialog.h"
#include "islands/island_mgr.h"
#include "rewards/prop_type.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/guide/guide_arrow.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"
#include "world/new_world/new_world_mgr.h"

// The ShowPage, FindPage and ClosePage calls below name pages by string, spelled as the types are,
// "Propmt" included, so renaming a type means changing those strings too.
REGISTER_COMPONENT(NewWorldRewardItem);
REGISTER_COMPONENT(NewWorldStageItem);
REGISTER_COMPONENT(NewWorldDialog);
REGISTER_COMPONENT(NewWorldStagePropmtDialog);
REGISTER_COMPONENT(NewWorldStageEnterDialog);
REGISTER_COMPONENT(NewWorldImmediateRewardDialog);

namespace {

/// The first look at the list points at the first stage, once.
constexpr const char* kGuideCounter = "GuideClickdStageItem";
constexpr const char* kGuideKey = "GuideClickBtn";
// The reward bounce waits 0.5 and then takes three steps of 0.15, so it ends 0.95 after the state
// is shown.
constexpr float kBounceDelay = 0.5f;
constexpr float kGuideDelay = 0.1f;
constexpr float kBounceStep = 0.15f;

}  // namespace

namespace NewWorldLook {

std::string BuffText(float value) {
    return GeneralText(value) + "x";
}

void ShowBuffs(const NewWorldStage& stage, Image& leftFlag, Text& leftText, Image& rightFlag,
               Text& rightText) {
    const NewWolrdCfg* row = stage.GetDataCfg();
    // Without a config row the flags and texts keep whatever they showed before.
    if (!row) return;
    CardLook::ShowMark(leftFlag, CardLook::Flag(static_cast<Contry>(row->buffCountry1)));
    CardLook::ShowMark(rightFlag, CardLook::Flag(static_cast<Contry>(row->buffCountry2)));
    leftText.SetText(BuffText(row->buffValue1));
    rightText.SetText(BuffText(row->buffValue2));
}

}  // namespace NewWorldLook

// A reward

void NewWorldRewardItem::UpdateItem(const NewWorldRewardData& data) {
    rewardData = data;
    // This refers to the caller's argument, not to the member of the same name that was just
    // assigned.
    const RewardData& reward = data.rewardData;
    propItem->InitPropItem(reward.propType, reward.param);
    propItem->SetPropNum(reward.propNum);
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    objOk->SetActive(data.isClaimed);
    svipTag->SetActive(data.isSVip);
}

void NewWorldRewardItem::FlyRewardEffect() const {
    propItem->ShowFlyEffect();
}

// A stage's cell

void NewWorldStageItem::Clear() {
    // Only the subscriptions go. The cell keeps its stage, so it can still be clicked, but it no
    // longer follows state changes until the next UpdateItem.
    events.Clear();
}

void NewWorldStageItem::UpdateItem(const std::shared_ptr<NewWorldStage>& stage) {
    // A cell may be filled again with a different stage, so the old stage's subscription must go
    // first, or its changes would still repaint this cell.
    Clear();
    newWorldStage = stage;
    if (!stage) return;
    const float progress = stage->GetFinishedProgress();
    imgProgress->SetValue(progress);
    // The progress is a fraction and the cast truncates, so 0.996 reads as 99% and not as a
    // finished 100%.
    textProgress->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    events.On(*stage, NewWorldStage::Event::StateChange, this,
              &NewWorldStageItem::EventStateChange);
    const auto hero = stage->GetHeroCard();
    textName->SetText(hero->GetName());
    bgQualityProp->SetSprite(CardLook::Frame(hero->GetQulity()));
    imgIcon->SetSprite(hero->GetIconSprite());
    // The subscription covers later changes only, so the present state is drawn by hand once.
    EventStateChange();
}

// Redraws the cell from nothing: every look is switched off first, then the state turns its own
// back on. This way no earlier state leaves a mark, whatever order the states come in.
void NewWorldStageItem::EventStateChange() {
    if (!newWorldStage) return;
    for (Node* look : {objLocked.Get(), objOpen.Get(), objFinished.Get(), objRewardPrompt.Get(),
                       fadePingPong.Get()}) {
        look->SetActive(false);
    }
    // A bounce cut short could leave the node at, say, 1.3 of its size, so the tween is stopped
    // before the scale is put back to 1.
    Tweens::Kill(rewardRootGo.Get());
    rewardRootGo->SetScale(1);
    switch (newWorldStage->GetState()) {
        case NewWorldStageState::Locked: objLocked->SetActive(true); break;
        case NewWorldStageState::Opened:
            objOpen->SetActive(true);
            fadePingPong->SetActive(!isPaused);
            break;
        case NewWorldStageState::Finished:
            objRewardPrompt->SetActive(true);
            objOpen->SetActive(true);
            Tweens::NewSequence(rewardRootGo.Get())
                .AppendInterval(kBounceDelay)
                .Append(Tweens::Scale(rewardRootGo.Get(), 1.3f, kBounceStep))
                .Append(Tweens::Scale(rewardRootGo.Get(), 0.9f, kBounceStep))
                .Append(Tweens::Scale(rewardRootGo.Get(), 1, kBounceStep));
            break;
        // Rewards already claimed look like an open stage, without the pulse or the prompt.
        case NewWorldStageState::ClaimRewared: objOpen->SetActive(true); break;
        case NewWorldStageState::Discard: objFinished->SetActive(true); break;
    }
}

void NewWorldStageItem::ShowGuideArrow() {
    guideArrow->ShowGuide(kGuideKey);
}

// Also turns off clicks, because OnItemClicked tests the same flag. Nothing in the class sets it
// back, so the cell stays paused for good.
void NewWorldStageItem::PauseScalePingPong() {
    isPaused = true;
    fadePingPong->SetActive(false);
}

void NewWorldStageItem::OnItemClicked() {
    // An empty cell and a paused one both ignore the click.
    if (!newWorldStage || isPaused) return;
    switch (newWorldStage->GetState()) {
        case NewWorldStageState::Locked:
            UIPage::ShowPage("NewWorldStagePropmtDialog", newWorldStage);
            break;
        case NewWorldStageState::Finished:
            UIPage::ShowPage("NewWorldRewardDialog", newWorldStage);
            break;
        case NewWorldStageState::Opened:
        case NewWorldStageState::ClaimRewared:
        case NewWorldStageState::Discard:
            UIPage::ShowPage("NewWorldStageEnterDialog", newWorldStage);
            break;
    }
}

// The list

void NewWorldDialog::Refresh() {
    NewWorldUIPage::Refresh();
    NewWorldMgr& world = *Game::newWorldMgr;
    const auto& stages = world.GetNewWorldStages();
    gridAdapter->Fill<NewWorldStageItem>(stages);
    world.ChangeRenewState();
    world.ClearNewStageTag();
    // The list opens at the oldest stage in play: a captain who comes late would otherwise find
    // the two stages to sail below a screenful of stages out of play. Before any stage has opened
    // that is the first one.
    const auto inPlay = std::ranges::find_if(stages, [](const auto& stage) {
        const NewWorldStageState state = stage->GetState();
        return state != NewWorldStageState::Locked && state != NewWorldStageState::Discard;
    });
    // With the states Discard, Discard, Opened, Locked the index is 2. If no stage is in play it
    // falls back to 0, which also covers an empty list.
    const int first = inPlay == stages.end() ? 0 : int(inPlay - stages.begin());
    gridAdapter->ScrollIndexToStart(first);
    // A non-zero count means that the arrow has been shown to this user before.
    if (Game::user->GetRecordAccum(kGuideCounter) != 0) return;
    // The arrow finds its cell once the list has been laid out and shown.
    Tweens::NewSequence(this).AppendInterval(kGuideDelay).AppendCallback([this, first] {
        // The cell can be missing if it isn't laid out at this moment. The count then stays at
        // zero, so the next opening tries again.
        if (NewWorldStageItem* cell = gridAdapter->CellAt<NewWorldStageItem>(first)) {
            cell->ShowGuideArrow();
            Game::user->AddRecordAccum(kGuideCounter, 1);
        }
    });
}

// The requirements of a locked stage

void NewWorldStagePropmtDialog::SetItemInfo(Node& line, const std::string& text, bool isMet) {
    // The line's children are found by position: 0 holds the text, 1 is the mark for a met
    // requirement and 2 the mark for an unmet one. Reordering them in the layout swaps the marks;
    // a child that is missing is skipped.
    line.SetActive(true);
    if (Node* words = line.Child(0)) {
        if (auto* label = words->GetInChildren<Text>()) label->SetText(text);
    }
    if (Node* met = line.Child(1)) met->SetActive(isMet);
    if (Node* unmet = line.Child(2)) unmet->SetActive(!isMet);
}

void NewWorldStagePropmtDialog::Refresh() {
    NewWorldUIPage::Refresh();
    // Both lines start hidden, so one that doesn't apply stays out of sight, and a stage without a
    // config row shows neither.
    objItem1->SetActive(false);
    objItem2->SetActive(false);
    const auto stage = Data<std::shared_ptr<NewWorldStage>>();
    const NewWolrdCfg* row = stage ? stage->GetDataCfg() : nullptr;
    if (!row) return;
    SetItemInfo(*objItem1, Localization::Format("NewWorld_des4", row->unlockStage),
                Game::user->Stage() >= row->unlockStage);
    // The stage before is found by id: stage 3 asks for stage 2 at a progress of 1.0. When there
    // is no stage with the lower id, the second line stays hidden.
    if (const auto before = Game::newWorldMgr->GetNewWorldStageById(stage->Id() - 1)) {
        SetItemInfo(*objItem2, Localization::Format("NewWorld_des5", before->GetStageName()),
                    before->GetFinishedProgress() >= 1.0f);
    }
}

// The door of a stage

void NewWorldStageEnterDialog::Refresh() {
    NewWorldUIPage::Refresh();
    newWorldStage = Data<std::shared_ptr<NewWorldStage>>();
    // Cleared ahead of the null check, so a dialog that closes itself here holds no subscription
    // to an earlier stage.
    events.Clear();
    if (!newWorldStage) return ClosePage(this);
    ResetBtns();
    // The stage becomes current as soon as its dialog opens, not only on entering, so anything
    // that reads the manager's current stage sees this one from here on.
    Game::newWorldMgr->SetCurNewWorldStage(newWorldStage);
    NewWorldLook::ShowBuffs(*newWorldStage, *imgLeftContryProp, *textLeftDesc, *imgRightContryProp,
                            *textRightDesc);
    textTitle->SetText(newWorldStage->GetStageName());
    // The pause comes before UpdateItem, which draws the state and reads the flag; in the other
    // order the pulse would be switched on for an open stage.
    newWorldStageItem->PauseScalePingPong();
    newWorldStageItem->UpdateItem(newWorldStage);
    // Both prices are filled whichever of the two diamond buttons ResetBtns has shown.
    textDiamond->Show(PropType::Diamond, NewWorldMgr::immediateRewardCostDiamond);
    textDiamond1->Show(PropType::Diamond, NewWorldMgr::immediateRewardCostDiamond);
    listAdapter->Fill<NewWorldRewardItem>(newWorldStage->GetShowKeyPoinAllRewards());
    EventRefreshLeftTime();
    events.On(*Game::newWorldMgr, NewWorldMgr::Event::RefreshLeftTime, this,
              &NewWorldStageEnterDialog::EventRefreshLeftTime);
    events.On(*newWorldStage, NewWorldStage::Event::ClaimImmediateRewards, this,
              &NewWorldStageEnterDialog::EventClaimImmediateRewards);
}

void NewWorldStageEnterDialog::Hide() {
    // A hidden dialog must not go on writing the countdown or react to a claim.
    events.Clear();
    NewWorldUIPage::Hide();
}

// Hides all four nodes, then shows what the state allows. A discarded stage gets none and a
// claimed one only the time; otherwise there is the enter button, joined by one of the two diamond
// buttons while immediate rewards can be claimed.
void NewWorldStageEnterDialog::ResetBtns() {
    for (Node* button :
         {objBtnDiamond.Get(), objLeftTime.Get(), objBtnEnter.Get(), objBtnDiamondSVip.Get()}) {
        button->SetActive(false);
    }
    switch (newWorldStage->GetState()) {
        case NewWorldStageState::Discard: return;
        case NewWorldStageState::ClaimRewared: objLeftTime->SetActive(true); return;
        default: break;
    }
    if (newWorldStage->IsCanClaimImmediateRewards()) {
        const bool isSVip = Game::user->IsSVip();
        objBtnDiamondSVip->SetActive(isSVip);
        objBtnDiamond->SetActive(!isSVip);
    }
    objBtnEnter->SetActive(true);
}

void NewWorldStageEnterDialog::EventRefreshLeftTime() {
    if (!newWorldStage) return;
    if (newWorldStage->GetState() == NewWorldStageState::Discard) {
        // A discarded stage shows this fixed text instead of the manager's countdown.
        textLeftTime->SetText("24:00:00");
        return;
    }
    const std::string left = Tools::FormatTime(Game::newWorldMgr->GetEndCountDown(), false);
    textLeftTime->SetText(left);
    textBtnLeftTime->SetText(left);
}

void NewWorldStageEnterDialog::EventClaimImmediateRewards() {
    ClosePage(this);
}

void NewWorldStageEnterDialog::OnEnterClicked() {
    if (!newWorldStage) return;
    Game::newWorldMgr->SetCurNewWorldStage(newWorldStage);
    // The callback captures nothing, so it doesn't depend on this dialog, which is itself among
    // the pages it closes.
    Game::islandMgr->GotoNewWorldStage(newWorldStage->Id(), [] {
        for (const char* page : {"CaptainRoomPage", "HomeTopPage", "HomeBottomPage", "TaskPage",
                                 "NewWorldDialog", "NewWorldStageEnterDialog"}) {
            // Which of these pages are open depends on the way the player came, so each is looked
            // up before it is closed.
            if (FindPage(page)) ClosePage(page);
        }
        ClosePage<BuildingUpgradeDialog>();
    });
}

void NewWorldStageEnterDialog::OnDiamondClicked() {
    // No diamonds are spent here; the next dialog checks the balance and buys.
    if (newWorldStage) ShowPage("NewWorldImmediateRewardDialog", newWorldStage);
}

// Paying for a day's rewards

void NewWorldImmediateRewardDialog::Refresh() {
    NewWorldUIPage::Refresh();
    newWorldStage = Data<std::shared_ptr<NewWorldStage>>();
    if (!newWorldStage) return ClosePage(this);
    // The rewards are converted to NewWorldRewardData first, the form that NewWorldRewardItem
    // takes.
    listAdapter->Fill<NewWorldRewardItem>(
        NewWorldStage::ConvertAllRewards(newWorldStage->GetShowClaimImmediateRewards(), false));
    textDiamond->Show(PropType::Diamond, NewWorldMgr::immediateRewardCostDiamond);
    textDiamond1->Show(PropType::Diamond, NewWorldMgr::immediateRewardCostDiamond);
    const bool isSVip = Game::user->IsSVip();
    btnDiamond1->SetActive(isSVip);
    btnDiamond->SetActive(!isSVip);
}

void NewWorldImmediateRewardDialog::OnDiamondClicked() {
    constexpr int cost = NewWorldMgr::immediateRewardCostDiamond;
    // The balance is checked before the purchase, and the dialog closes only when the purchase
    // reports success; otherwise it stays open for another try.
    if (!newWorldStage || !Game::user->IsDiamondEnough(cost, true, false)) return;
    if (newWorldStage->BuyImmediateRewards()) ClosePage(this);
}
