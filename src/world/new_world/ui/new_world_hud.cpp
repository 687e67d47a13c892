/*
 * Draws the frame around a new-world island: the top bar, the bottom bar that switches pages, the
 * task page with its key points, and the red point for talents. The top bar and the task page
 * follow events of the managers: Refresh clears the old subscriptions, makes new ones, then draws
 * the first values by hand. OnCreate hands nodes to static slots of HomeUIActionMgr and
 * RewardFlyMgr, so that code outside these pages can reach them. The task page also moves the game
 * on, since it tells the manager when all tasks are done.
 */
#include "world/new_world/ui/new_world_hud.h"

#include "cards/card.h"
#include "cards/ui/card_look.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/building_upgrade_dialog.h"
#include "islands/island_mgr.h"
#include "islands/task/ui/task_item_group_view.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/badges/red_point_base.h"
#include "ui/coming_soon.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"

REGISTER_COMPONENT(NewWorldTopPage);
REGISTER_COMPONENT(NewWorldBottomPage);
REGISTER_COMPONENT(NewWorldTaskPage);
REGISTER_COMPONENT(NewTaskKeyPointFinishItem);

namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

// The base

void NewWorldUIPage::Refresh() {
    UIPage::Refresh();
    // Held apart from the `events` of the derived pages, which can then clear their own list
    // without losing this subscription. A derived Refresh or Hide has to call up to this class, or
    // the page would not close on quitting or would stay subscribed.
    quitEvents.Clear();
    quitEvents.On(*Game::newWorldMgr, NewWorldMgr::Event::QuitNewWorld, this,
                  &NewWorldUIPage::EventQuitNewWorld);
}

void NewWorldUIPage::Hide() {
    quitEvents.Clear();
    UIPage::Hide();
}

void NewWorldUIPage::EventQuitNewWorld() {
    ClosePage(this);
}

NewWorldStage* NewWorldUIPage::CurStage() {
    // The pointer is borrowed and gives the page no share in the stage, so callers ask again each
    // time and test for null instead of keeping it.
    return Game::newWorldMgr->GetCurNewWorldStage().get();
}

// The top bar

void NewWorldTopPage::OnCreate() {
    HomeUIActionMgr::newWorldRightInfos = rtRightInfo.Get();
}

void NewWorldTopPage::Refresh() {
    NewWorldUIPage::Refresh();
    events.Clear();
    NewWorldMgr& world = *Game::newWorldMgr;
    events.On(world, NewWorldMgr::Event::CoinChange, this, &NewWorldTopPage::ShowCoins);
    events.On(world, NewWorldMgr::Event::RefreshLeftTime, this, &NewWorldTopPage::ShowLeftTime);
    events.On(*Game::user, User::Event::DiamonChange, this, &NewWorldTopPage::ShowDiamonds);
    events.On(*Game::buildingMgr, BuildingMgr::Event::PerSecondCoinsChange, this,
              &NewWorldTopPage::ShowIncome);
    // Later amounts arrive as the argument of the CoinChange event; the first has to be fetched.
    // The diamonds below work the same way, with `AdCounter()` giving the first number.
    ShowCoins(world.GetCoin());
    ShowIncome();
    ShowDiamonds(Game::user->AdCounter());
    textName->SetText(CurStage() ? CurStage()->GetStageName() : "");
    ShowLeftTime();
}

void NewWorldTopPage::Hide() {
    events.Clear();
    NewWorldUIPage::Hide();
}

void NewWorldTopPage::ShowCoins(BigDouble coins) {
    coinText->SetText(Tools::ToDisplayUnit(coins));
}

void NewWorldTopPage::ShowIncome() {
    coinPreMinProp->SetText(Tools::ToDisplayUnit(Game::buildingMgr->PerSecondCoins()) + "/s");
}

void NewWorldTopPage::ShowDiamonds(int diamonds) {
    diamondText->SetText(Tools::ToDisplayUnit(diamonds));
}

void NewWorldTopPage::ShowLeftTime() {
    textLeftTime->SetText(Tools::FormatTime(Game::newWorldMgr->GetEndCountDown(), false));
}

void NewWorldTopPage::OnDiamondClicked() {
    ShowPageOrComingSoon("BuyDiamondPropDialog");
}

// The bottom bar

void NewWorldBottomPage::OnCreate() {
    RewardFlyMgr::NewWorldRewardButtomTalentPointTran = talentIcon.Get();
    HomeUIActionMgr::newWorldButtom = rtBottom.Get();
}

void NewWorldBottomPage::Refresh() {
    NewWorldUIPage::Refresh();
    // The game button is the resting choice. It is taken here without the growing tween, and the
    // close handler in OpenFromBar returns to it.
    curSelectedGo = gameGo.Get();
}

void NewWorldBottomPage::SetCurSelectedGo(Node* button) {
    curSelectedGo = button;
    if (button) Tweens::Scale(button, kSelectedScale, kScaleSeconds);
}

// Has to run before a new button is chosen, because it shrinks whichever one `curSelectedGo` still
// names.
void NewWorldBottomPage::CloseOther() {
    if (curPage) curPage->Close();
    curPage = nullptr;
    if (curSelectedGo) Tweens::Scale(curSelectedGo.Get(), 1, kScaleSeconds);
}

void NewWorldBottomPage::OpenFromBar(std::string_view pageName, Node* button) {
    // A press on the button of the page already open does nothing. Testing `curPage` too lets the
    // player try again after ShowPage gave no page, when the button is still the selected one.
    if (curSelectedGo.Get() == button && curPage) return;
    CloseOther();
    SetCurSelectedGo(button);
    Game::HideGameIsland();
    UIPage* page = ShowPage(pageName);
    // The island was hidden before the page was asked for, so a page that does not open has to
    // bring it back.
    if (!page) return Game::ShowGameIsland();
    curPage = page;
    // Puts the bar back to rest when the page is closed from elsewhere, not just by another button
    // of the bar. The handler captures `this`, so the bar must outlive the page it opened.
    page->OnPageClosed = [this] {
        Game::ShowGameIsland();
        curPage = nullptr;
        if (curSelectedGo) Tweens::Scale(curSelectedGo.Get(), 1, kScaleSeconds);
        curSelectedGo = gameGo.Get();
        HomeUIActionMgr::ShowNewWorldPageAction(false);
    };
}

void NewWorldBottomPage::OnCardsClicked() {
    OpenFromBar("CardsListPage", cardGo.Get());
}

void NewWorldBottomPage::OnTalentClicked() {
    OpenFromBar("NewWorldTalentPage", talentGo.Get());
}

void NewWorldBottomPage::OnGameClicked() {
    // With no page open from the bar, the press clears the building dialogs instead. They are not
    // opened through OpenFromBar, so `curPage` knows nothing of them and CloseOther would leave
    // them standing.
    if (!curPage) {
        ClosePage<BuildingUpgradeDialog>();
        if (IsOpen("BuildingEmbedDialog")) ClosePage("BuildingEmbedDialog");
    }
    if (curSelectedGo.Get() == gameGo.Get()) return;
    CloseOther();
    SetCurSelectedGo(gameGo.Get());
    Game::islandMgr->ShowIsland();
    Game::islandMgr->ResetTaskUIVisible(true);
}

void NewWorldBottomPage::OnChangeSelect(NewWorldBottomFuncType funcType) {
    switch (funcType) {
        case NewWorldBottomFuncType::Talent: return OnTalentClicked();
        case NewWorldBottomFuncType::Card: return OnCardsClicked();
        // Asking for the game opens nothing and closes nothing: a page already open from the bar
        // stays.
        case NewWorldBottomFuncType::Game: return;
    }
}

// The key points

namespace {

/// Each dot shows one of its three looks: the key point reached, the one being worked for, or one
/// ahead.
void ShowKeyPointDots(Node& dots, int progress) {
    int i = 0;
    for (Node* dot : dots.Children()) {
        for (int state = 0; state < 3; ++state) {
            if (Node* look = dot->Child(state)) {
                // With a progress of 2 and five dots, dots 0 and 1 show look 0, dot 2 shows look
                // 1, and dots 3 and 4 show look 2. At a progress of 5 all of them show look 0.
                const int shown = i < progress ? 0 : i == progress ? 1 : 2;
                look->SetActive(state == shown);
            }
        }
        ++i;
    }
}

}  // namespace

void NewTaskKeyPointFinishItem::Show() {
    const NewWorldStage* stage = Game::newWorldMgr->GetCurNewWorldStage().get();
    // This drops the reward of the key point just reached, while the task page's own icon moves on
    // to the next one.
    Drop(stage ? stage->GetKeyPointLastReward() : std::nullopt);
    RefreshDots(Game::newWorldMgr->GetKeyPointProgress());
}

void NewTaskKeyPointFinishItem::RefreshDots(int keyPointProgress) {
    ShowKeyPointDots(*objDots, keyPointProgress);
}

// The task page

void NewWorldTaskPage::OnCreate() {
    RewardFlyMgr::NewWorldRewardTopTran = btnInfoGo.Get();
    HomeUIActionMgr::newWorldTaskGroup = rtTaskGroup.Get();
    HomeUIActionMgr::newWorldCoinCollectAll = rtCollectAll.Get();
}

void NewWorldTaskPage::Refresh() {
    NewWorldUIPage::Refresh();
    NewWorldMgr& world = *Game::newWorldMgr;
    // Set before the first SetProgress, so that opening the page does not pass for a change of
    // target and play the fill-up animation.
    lastProgressTarget = world.GetTaskPprogressTarget();
    events.Clear();
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    events.On(tasks, TaskMgr::Event::TaskCompletedCountChange, this,
              &NewWorldTaskPage::EventTaskCompletedCountChange);
    events.On(*Game::islandMgr, IslandMgr::Event::ResetTaskUIVisible, this,
              &NewWorldTaskPage::EventResetTaskUIVisible);
    events.On(world, NewWorldMgr::Event::KeyPointProgressChange, this,
              &NewWorldTaskPage::EventKeyPointProgressChange);
    events.On(world, NewWorldMgr::Event::RefreshLeftTime, this,
              &NewWorldTaskPage::EventRefreshLeftTime);
    ShowNextReward(false);
    EventTaskCompletedCountChange();
    RefreshDots(world.GetKeyPointProgress());
    taskItems->Show();
    objButtom->SetActive(true);
    if (NewWorldStage* stage = CurStage()) {
        const auto hero = stage->GetHeroCard();
        textName->SetText(hero->GetName());
        imgIconBgProp->SetSprite(CardLook::Frame(hero->GetQulity()));
        imgIcon->SetSprite(hero->GetHeadSprite());
    }
    EventRefreshLeftTime();
    HomeUIActionMgr::ShowNewWorldPageAction(false);
}

void NewWorldTaskPage::Hide() {
    taskItems->Hide();
    events.Clear();
    NewWorldUIPage::Hide();
}

void NewWorldTaskPage::EventKeyPointProgressChange(const IEventParam* param) {
    // The event may come without a number. The dots then stay as they are, but the sound, the next
    // reward and the finish item still follow.
    if (const int* progress = param ? param->As<int>() : nullptr) RefreshDots(*progress);
    AudioMgr::PlaySound(SoundDefine::KeyPointReached);
    ShowNextReward(true);
    keyPointFinishItem->Show();
}

void NewWorldTaskPage::ShowNextReward(bool isFlying) {
    const NewWorldStage* stage = CurStage();
    const auto next = stage ? stage->GetKeyPointReward() : std::nullopt;
    propItem->SetActive(next.has_value());
    if (!next) return;
    // The reward is copied into the lambda because the sequence calls it about 1.7 seconds later,
    // long after `next` has gone out of scope.
    const auto show = [this, reward = *next] {
        propItem->InitPropItem(reward.propType, reward.param);
        propItem->SetPropNum(reward.propNum);
    };
    if (!isFlying) return show();
    // The flights begin while the icon still shows the old reward. It then waits 1.5 seconds,
    // shrinks to nothing, changes while it cannot be seen, and grows back.
    for (const RewardData& reward : NewWorldMgr::flyKeyPointRewards)
        RewardFlyMgr::FlyReward(reward, *propItem->GetNode());
    Node* icon = propItem->GetNode();
    Tweens::NewSequence(this)
        .AppendInterval(1.5f)
        .Append(Tweens::Scale(icon, 0, 0.2f))
        .AppendCallback(show)
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(icon, 1, 0.2f));
}

void NewWorldTaskPage::EventTaskCompletedCountChange() {
    SetProgress();
    const bool isAllDone = Game::islandMgr->taskManager->IsCompletedAllTask();
    const bool isKeyPointsDone = CurStage() && CurStage()->IsKeyPointFinished();
    // Exactly one of the three shows: the end button once all tasks are done, the finished mark
    // when only the key points are, and the detail button while key points remain.
    objBtnEnd->SetActive(isAllDone);
    objBtnDetail->SetActive(!isAllDone && !isKeyPointsDone);
    btnFinishedGo->SetActive(isKeyPointsDone && !isAllDone);
    // The one place that moves the new world on; a later refresh catches a missed moment.
    if (isAllDone) Game::newWorldMgr->NextToStage();
}

void NewWorldTaskPage::SetProgress() {
    NewWorldMgr& world = *Game::newWorldMgr;
    // Past the last key point there is no next target to measure against, so the bar stands full
    // with the whole task count on both sides, such as 30/30 for a maximum of 30.
    if (CurStage() && CurStage()->IsKeyPointFinished()) {
        const int last = world.GetMaxTaskCount();
        imgPropgress->SetValue(1);
        textPropgress->SetText(fmt::format("{}/{}", last, last));
        return;
    }
    const int target = world.GetTaskPprogressTarget();
    const int count = Game::islandMgr->taskManager->TaskCompletedCount();
    const float share = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0;
    Image* fill = imgPropgress->FillImage();
    // A new target means a key point was passed. If the target goes from 5 to 12 with 5 tasks
    // done, the bar first fills to the end under the old text, holds for 0.4 seconds, then the
    // text turns to 5/12 and the bar falls back to about 0.42. Without a fill image it jumps
    // straight there.
    if (target != lastProgressTarget && fill) {
        Tweens::NewSequence(this)
            .Append(Tweens::Fill(fill, 1, 0.3f))
            .AppendInterval(0.4f)
            .AppendCallback([this, count, target] {
                textPropgress->SetText(fmt::format("{}/{}", count, target));
            })
            .Append(Tweens::Fill(fill, share, 0.3f));
    } else {
        textPropgress->SetText(fmt::format("{}/{}", count, target));
        imgPropgress->SetValue(share);
    }
    // Remembered after either branch, or the next finished task would play the fill-up again for
    // the same target.
    lastProgressTarget = target;
}

void NewWorldTaskPage::RefreshDots(int progress) {
    ShowKeyPointDots(*objDots, progress);
}

void NewWorldTaskPage::EventResetTaskUIVisible(bool isVisible) {
    objButtom->SetActive(isVisible);
}

void NewWorldTaskPage::EventRefreshLeftTime() {
    textLeftTime->SetText(Tools::FormatTime(Game::newWorldMgr->GetEndCountDown(), false));
}

void NewWorldTaskPage::OnInfoClicked() {
    ShowPage("NewWorldInformationDialog");
}

void NewWorldTaskPage::OnDetailClicked() {
    ShowPage("NewWorldKeyPointRewardDialog");
}

void NewWorldTaskPage::OnHomeClicked() {
    ShowPage("NewWorldPauseDialog");
}

void NewWorldTaskPage::OnEndClicked() {
    // Set before ShowTip so that the prompt comes without a cancel button. The stage is not ended
    // here as in the pause menu: this button shows only once all tasks are done, and the handler
    // that shows it has by then called NextToStage.
    PromptDialog::isShowCancelBtn = false;
    PromptDialog::ShowTip(Localization::Get("NewWorld_des6"),
                          [] { Game::islandMgr->GotoNormalStage(true); });
}

namespace {

/// On the bottom bar's talent button, while the stage has talent points to spend.
class NewWorldTalentRedPoint : public RedPointBase {
    void Bind() override { Watch(*Game::newWorldMgr, NewWorldMgr::Event::TalentPointChange); }
    // The point goes out once the last talent point is spent and the count is back at 0.
    void UpdateShow() override { SetShowRedPoint(Game::newWorldMgr->GetTalentPoint() > 0); }
};

}  // namespace

// Registered down here because the class sits in an unnamed namespace, where no other source file
// can name it.
REGISTER_COMPONENT(NewWorldTalentRedPoint);
