/*
 * Drives the pages shown over an event's island: the tasks with their milestone strip, the
 * readouts at the top and the buttons at the bottom. Their shared base closes a page when the
 * event manager reports QuitEvent. The task and top pages subscribe to the event and the shared
 * managers in Refresh and let go in Hide. The event is looked up through Current() at each use and
 * not kept, so these methods have to run while an event is current.
 */
#include "events/ui/event_island_pages.h"

#include "events/event_base.h"
#include "events/event_guide_mgr.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/ui/event_milestone_view.h"
#include "events/ui/event_top_bar.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/task/ui/collect_coin_btn.h"
#include "islands/task/ui/task_item_group_view.h"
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

// Precondition: there is a current event, since the result is a reference that callers cannot
// test.
EventBase& Current() {
    return *Game::eventMgr->GetCurEvent();
}

// May be null, so callers test the result before using it.
EventGuideMgr* Guide() {
    return Current().eventGuideMgr.get();
}

/// Home, by the way home and by either button of the prompt that the event is over.
void LeaveEvent() {
    UIPage::CloseAllUnfixedPages();
    Game::islandMgr->GotoNormalStage(false);
}

}  // namespace

// The base

void EventUIPage::Refresh() {
    UIPage::Refresh();
    // Cleared first, so that refreshing an open page twice does not leave two subscriptions. The
    // set is separate from the `events` of the derived pages, which clear theirs without losing
    // this one.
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

void EventTaskPage::OnCreate() {
    // Published through statics, so that code outside the page can find these two nodes; creating
    // the page again replaces them.
    HomeUIActionMgr::eventTaskGroup = rtTaskGroup.Get();
    HomeUIActionMgr::eventCoinCollectAll = rtCollectAll.Get();
    EventUIPage::OnCreate();
}

void EventTaskPage::Refresh() {
    taskItems->Show();
    collectCoinBtn->ShowCollectBtn();
    // Joins the strip to the banner: the view calls this when a milestone is passed, and the
    // banner then shows the prize. It is set before Show, which starts listening for progress.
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
    // The prompt is configured through statics, which keep their values after it closes, so all
    // three are set before the page is shown. Both callbacks lead home, so dismissing the prompt
    // cannot leave the player in the ended event.
    PromptDialog::isShowCancelBtn = false;
    PromptDialog::clickConfirmCallBack = LeaveEvent;
    PromptDialog::clickCancelCallBack = LeaveEvent;
    ShowPage<PromptDialog>(Localization::Get("common_activity_end"));
}

void EventTaskPage::EventHideGuideDialogShow() {
    EventGuideMgr* guide = Guide();
    // The card list opens only when the guide's check agrees; otherwise hiding a guide dialog
    // changes nothing here.
    if (!guide || !guide->CheckGuideCardListPage()) return;
    UIPage* cards = ShowPage("CardsListPage");
    if (cards)
        cards->OnPageClosed = [] {
            // Looked up again and not captured, because the card page closes later, when the
            // earlier guide pointer may no longer hold.
            if (EventGuideMgr* later = Guide()) later->CheckGuideHomePage2();
        };
}

void EventTaskPage::EventUnLockBuldingIndexChange() {
    Current().eventPackMgr->NewPackTagChange();
}

void EventTaskPage::OnCloseClicked() {
    LeaveEvent();
}

// The top page

void EventTopPage::OnCreate() {
    eventTopBar->SetPlayerIcon(playerHeadGo);
    EventUIPage::OnCreate();
}

void EventTopPage::Refresh() {
    EventUIPage::Refresh();
    events.Clear();
    EventBase& event = Current();
    events.On(event, EventBase::Event::EndCountdown, this, &EventTopPage::EventRefreshEndTime);
    events.On(*Game::buildingMgr, BuildingMgr::Event::PerSecondCoinsChange, this,
              &EventTopPage::ShowPerSecond);
    events.On(event, EventBase::Event::RankChange, this, &EventTopPage::OnRankChanged);
    // The leaderboard place and the pair of player icon and stage exclude each other: with a rank
    // the icon and stage are hidden, without one the rank is.
    const bool hasRank = event.HasRank();
    rankGo->SetActive(hasRank);
    playerHeadGo->SetActive(!hasRank);
    stageGo->SetActive(!hasRank);
    // The subscriptions report later changes, so the present rank, income and time are painted by
    // hand here.
    OnRankChanged();
    ShowPerSecond(Game::buildingMgr->PerSecondCoins());
    textName->SetText(event.GetName());
    textStage->SetText(Localization::Get("title_stage") + " " +
                       std::to_string(Game::user->Stage()));
    EventRefreshEndTime();
}

void EventTopPage::Hide() {
    events.Clear();
    EventUIPage::Hide();
}

void EventTopPage::OnRankChanged() {
    const int64_t rank = Current().MyRank();
    // Rank 150 is shown as "150", rank 151 as "150+".
    rankText->SetText(rank <= kMaxShownRank ? std::to_string(rank)
                                            : std::to_string(kMaxShownRank) + "+");
}

void EventTopPage::OnRankClicked() {
    ShowPage("EventRankPage", Handle<EventBase>(&Current()));
}

void EventTopPage::ShowPerSecond(BigDouble coins) {
    coinPreMinProp->SetText(Tools::ToDisplayUnit(coins) + "/s");
}

void EventTopPage::EventRefreshEndTime() {
    const int64_t countdown = Current().GetEndCountdown();
    // A countdown of 0 or less shows the text for an ended event; from 1 up it shows the time.
    textTime->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                    : Tools::FormatTime(countdown, false));
}

// The bottom bar

void EventBottomPage::OnCreate() {
    HomeUIActionMgr::eventButtom = btns.Get();
    EventUIPage::OnCreate();
}

void EventBottomPage::Refresh() {
    // The page outlives the event, so a button hidden in an event without tricks comes back in
    // the next that has some.
    trickBtnGo->SetActive(Current().eventTrickMgr->HasTrickDatas());
    EventUIPage::Refresh();
}

void EventBottomPage::ShowFullScreenPage(std::string_view pageName) {
    // The island is hidden before the page opens. If no page comes back there is nothing whose
    // closing could restore it, so it is shown again at once.
    Game::HideGameIsland();
    UIPage* page = ShowPage(pageName);
    if (!page) return Game::ShowGameIsland();
    // Captures nothing, so it does not depend on this bar still existing when the page closes.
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

// Opened over the island, which stays visible, so there is nothing to restore on closing.
void EventBottomPage::OnBoostClicked() {
    ShowPage("MidasDialog");
}
