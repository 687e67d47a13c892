#include "events/ui/event_island_pages.h"

#include "events/event_base.h"
#include "events/event_guide_mgr.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/ui/event_milestone_view.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/task/ui/task_item_group_view.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/guide/guide_mgr.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(EventTaskPage);
REGISTER_COMPONENT(EventTopPage);
REGISTER_COMPONENT(EventBottomPage);

namespace {

EventBase& Current() {
    return *Game::eventMgr->GetCurEvent();
}

EventGuideMgr* Guide() {
    return Current().eventGuideMgr.get();
}

}  // namespace

// The base

void EventUIPage::Refresh() {
    UIPage::Refresh();
    quitEvents.Clear();
    quitEvents.On(*Game::eventMgr, EventMgr::Event::QuitEvent, this, &EventUIPage::EventQuit);
}

void EventUIPage::Hide() {
    quitEvents.Clear();
    UIPage::Hide();
}

void EventUIPage::EventQuit() {
    ClosePage(this);
}

// The task page

void EventTaskPage::Refresh() {
    taskItems->Show();
    eventMilestoneView->onMilestonePassed = [this] { eventMilestoneFinishItem->Show(); };
    eventMilestoneView->Show();
    events.Clear();
    EventBase& event = Current();
    events.On(event, EventBase::Event::ShowEventEndDialog, this,
              &EventTaskPage::EventShowEventEndDialog);
    events.On(*Game::buildingMgr, BuildingMgr::Event::UnLockBuldingIndexChange, this,
              &EventTaskPage::EventUnLockBuldingIndexChange);
    events.On(GuideMgr::Instance(), GuideMgr::Event::HideGuideDialogShow, this,
              &EventTaskPage::EventHideGuideDialogShow);
    Game::offlineRewardMgr->ShowOfflineRewardDialog();
    if (EventGuideMgr* guide = Guide()) guide->CheckGuideHomePage();
    EventUIPage::Refresh();
}

void EventTaskPage::Hide() {
    taskItems->Hide();
    eventMilestoneView->Hide();
    events.Clear();
    EventUIPage::Hide();
}

void EventTaskPage::EventShowEventEndDialog() {
    PromptDialog::isShowCancelBtn = false;
    PromptDialog::clickConfirmCallBack = [] { Game::islandMgr->GotoNormalStage(false); };
    PromptDialog::clickCancelCallBack = PromptDialog::clickConfirmCallBack;
    ShowPage<PromptDialog>(Localization::Get("common_activity_end"));
}

void EventTaskPage::EventHideGuideDialogShow() {
    EventGuideMgr* guide = Guide();
    if (!guide || !guide->CheckGuideCardListPage()) return;
    UIPage* cards = ShowPage("CardsListPage");
    if (cards)
        cards->OnPageClosed = [] {
            if (EventGuideMgr* later = Guide()) later->CheckGuideHomePage2();
        };
}

void EventTaskPage::EventUnLockBuldingIndexChange() {
    Current().eventPackMgr->NewPackTagChange();
}

void EventTaskPage::OnCloseClicked() {
    CloseAllUnfixedPages();
    Game::islandMgr->GotoNormalStage(false);
}

// The top page

void EventTopPage::Refresh() {
    EventUIPage::Refresh();
    events.Clear();
    EventBase& event = Current();
    events.On(event, EventBase::Event::CoinChange, this, &EventTopPage::ShowCoins);
    events.On(event, EventBase::Event::RumChange, this, &EventTopPage::ShowRum);
    events.On(event, EventBase::Event::EndCountdown, this, &EventTopPage::EventRefreshEndTime);
    events.On(*Game::user, User::Event::DiamonChange, this, &EventTopPage::ShowDiamonds);
    events.On(*Game::buildingMgr, BuildingMgr::Event::PerSecondCoinsChange, this,
              &EventTopPage::ShowPerSecond);
    events.On(GuideMgr::Instance(), GuideMgr::Event::GuidePostEventMsg, this,
              &EventTopPage::OnGuidePosted);
    events.On(GuideMgr::Instance(), GuideMgr::Event::GuideClickedNextStep, this,
              &EventTopPage::OnGuideClicked);
    events.On(event, EventBase::Event::RankChange, this, &EventTopPage::OnRankChanged);
    const bool hasRank = event.HasRank();
    rankGo->SetActive(hasRank);
    playerHeadGo->SetActive(!hasRank);
    stageGo->SetActive(!hasRank);
    OnRankChanged();
    const bool isCanJumpToRum = Game::eventMgr->IsCanJumpToRum();
    rumAddGo->SetActive(isCanJumpToRum);
    rumScaleButton->SetInteractable(isCanJumpToRum);
    ShowCoins(event.GetCoin());
    ShowRum(event.GetRum());
    ShowDiamonds(Game::user->AdCounter());
    ShowPerSecond(Game::buildingMgr->PerSecondCoins());
    textName->SetText(event.GetName());
    textStage->SetText(Localization::Get("title_stage") + " " +
                       std::to_string(Game::user->Stage()));
    EventRefreshEndTime();
    OnGuideClicked();
}

void EventTopPage::Hide() {
    events.Clear();
    EventUIPage::Hide();
}

void EventTopPage::OnEnable() {
    RewardFlyToTargetMgr::CoinTargetPool.Push(coinIconGo);
    RewardFlyToTargetMgr::RumTargetPool.Push(rumIconGo);
    RewardFlyToTargetMgr::DiamondTargetPool.Push(diamondIconGo);
}

void EventTopPage::OnDisable() {
    RewardFlyToTargetMgr::CoinTargetPool.Pop();
    RewardFlyToTargetMgr::RumTargetPool.Pop();
    RewardFlyToTargetMgr::DiamondTargetPool.Pop();
}

void EventTopPage::OnRankChanged() {
    const int64_t rank = Current().MyRank();
    rankText->SetText(rank <= kMaxShownRank ? std::to_string(rank)
                                            : std::to_string(kMaxShownRank) + "+");
}

void EventTopPage::OnRankClicked() {
    ShowPage("EventRankPage", Handle<EventBase>(&Current()));
}

void EventTopPage::OnRumClicked() {
    const Building* special = Game::eventMgr->GetSpecialBuilding();
    if (!Game::eventMgr->IsCanJumpToRum() || !special) return;
    Game::islandMgr->CameraMoveToBuiding(special->Index(), 0.2f);
    Game::islandMgr->ShowLookAtEffectByIndex(special->Index());
}

void EventTopPage::ShowCoins(BigDouble coins) {
    coinText->SetText(Tools::ToDisplayUnit(coins));
}

void EventTopPage::ShowRum(double rum) {
    rumText->SetText(Tools::ToDisplayUnit(rum));
}

void EventTopPage::ShowDiamonds(int diamonds) {
    diamondText->SetText(Tools::ToDisplayUnit(diamonds));
}

void EventTopPage::ShowPerSecond(BigDouble coins) {
    coinPreMinProp->SetText(Tools::ToDisplayUnit(coins) + "/s");
}

void EventTopPage::EventRefreshEndTime() {
    const int64_t countdown = Current().GetEndCountdown();
    textTime->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                    : Tools::FormatTime(countdown, false));
}

void EventTopPage::OnGuidePosted(const IEventParam* param) {
    const auto* step = param ? param->As<GuideStepData>() : nullptr;
    const EventGuideMgr* guide = Guide();
    if (!step || !guide) return;
    guideLightCoinGo->SetActive(guide->IsCanShowCoinGuideLight(step->descKey));
    guideLightExpGo->SetActive(guide->IsCanShowRumGuideLight(step->descKey));
}

void EventTopPage::OnGuideClicked() {
    guideLightCoinGo->SetActive(false);
    guideLightExpGo->SetActive(false);
}

void EventTopPage::OnCoinClicked() {
    const int index = std::max(1, Game::buildingMgr->NextUnlockIndex() - 1);
    Game::islandMgr->CameraMoveToBuiding(index, 0.2f);
    Game::islandMgr->ShowLookAtEffectByIndex(index);
}

void EventTopPage::OnDiamondClicked() {
    ShowPage("BuyDiamondPropDialog");
}

// The bottom bar

void EventBottomPage::OnCreate() {
    HomeUIActionMgr::eventButtom = btns.Get();
    EventUIPage::OnCreate();
}

void EventBottomPage::Refresh() {
    EventUIPage::Refresh();
}

void EventBottomPage::OnEnable() {
    RewardFlyToTargetMgr::BagTargetPool.Push(bagGo);
}

void EventBottomPage::OnDisable() {
    RewardFlyToTargetMgr::BagTargetPool.Pop();
}

void EventBottomPage::ShowFullScreenPage(std::string_view pageName) {
    Game::HideGameIsland();
    UIPage* page = ShowPage(pageName);
    if (!page) return Game::ShowGameIsland();
    page->OnPageClosed = [] {
        Game::ShowGameIsland();
        HomeUIActionMgr::ShowEventPageAction(false);
    };
}

void EventBottomPage::OnCardsClicked() {
    ShowFullScreenPage("CardsListPage");
}

void EventBottomPage::OnBagClicked() {
    ShowFullScreenPage("BagDialog");
}

void EventBottomPage::OnBoostClicked() {
    ShowPage("MidasDialog");
}
