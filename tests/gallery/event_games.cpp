/*
 * Stages the casino event's pages, each on a game that InTheCasino has moved to a casino week and
 * stocked. That set-up changes the clock, the user's record and the managers under Game, so the
 * pages only add what their own picture needs. Where a page calls Gallery::BeginOpening, the call
 * stands after all set-up and right before the step that opens the page. Pages that take the event
 * itself get it as a Handle to the running event, not to a new one.
 */
#include "base/clock.h"
#include "config/event_tables.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "events/event_base.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/event_trick_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/const_define.h"
#include "shell/tools.h"

namespace {

/// Opens the next casino week of the calendar, a day in, and lands on its key with a few halls
/// open, stars to spin and tricks to raise. Its tutorial has been heard.
EventBase& InTheCasino() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
        // The first casino row that has not ended decides, in table order. With now at 1000, a
        // week of 400 to 900 is passed over and one of 1500 to 2500 moves the clock on by 500. A
        // week of 800 to 1200 already runs, so the clock stays and the loop still stops.
        if (window.type != ConstDefine::EventSlot || window.endTime <= now) continue;
        if (window.startTime > now) Clock::Advance(double(window.startTime - now));
        break;
    }
    // Added in either case, so a week that was already running is seen a day later than now, not a
    // day after its start.
    Clock::Advance(Clock::kDay);
    for (const char* heard :
         {"event_RevidUrez_Guide_1", "event_RevidUrez_Guide_7", "event_RevidUrez_Guide_9"}) {
        Game::user->AddRecordAccum(heard, 1);
    }
    // One event at a time: whatever else a save still holds gives way, as once claimed.
    for (EventBase* other : Game::eventMgr->GetEventBases()) {
        if (other->GetEventType() != ConstDefine::EventSlot) Game::eventMgr->AddRemoveEvent(*other);
    }
    // The other events are put up for removal before this tick and check, and the casino is looked
    // up after them. The lookup gives null when no casino runs, which ends the page with a Failure
    // that names the time.
    Game::eventMgr->TickPerSecond();
    Game::eventMgr->CheckNewEvent();
    EventBase* running = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot);
    if (!running) throw Failure("no casino week runs at {}", Tools::GetSystemTimeInSeconds());
    EventBase& casino = *running;
    Game::eventMgr->GotoEvent(casino.GetId());
    // buildingMgr belongs to the whole game, not to the event, so the halls below can be asked for
    // by index only once the game has landed on the casino's key. The open task page is the sign
    // of that.
    Player::WaitUntil([] { return UIPage::IsOpen("EventTaskPage"); }, 5);
    casino.AddCoin(5000);
    for (int hall = 2; hall <= 4; ++hall) Game::buildingMgr->GetBuildingByIndex(hall)->Buy();
    casino.bagMgr->GetSinglePropByType(PropType::EventCasinoLuckyStar)->SetCount(35);
    casino.bagMgr->GetSinglePropByType(PropType::EventPeachCityRecruitTicket)->SetCount(4);
    casino.eventTrickMgr->AddTrickProp(1, 12);
    casino.eventTrickMgr->AddTrickProp(3, 2);
    Player::Wait(1);
    return casino;
}

Handle<EventBase> Casino() {
    return Handle<EventBase>(&InTheCasino());
}

}  // namespace

GALLERY_PAGE(EventLuklySpinSlotPage) {
    InTheCasino();
    Gallery::BeginOpening();
    Game::eventMgr->OnTouchedSpecailBuilding();
}
GALLERY_PAGE(EventLuklySpinSlotPage_Spinning) {
    InTheCasino();
    Gallery::BeginOpening();
    Game::eventMgr->OnTouchedSpecailBuilding();
    // The page needs time to open before its button can be tapped; the shorter wait after the tap
    // leaves the reels in mid-spin.
    Player::Wait(1);
    Player::Tap("startBtn");
    Player::Wait(0.5);
}
// The casino's welcome back, where it is shown: on its key, with its coins and its chips.
GALLERY_PAGE(OfflineRewardMultipleDialog) {
    // In seconds, 5 × 3600 + 20 × 60 = 19,200. The same value goes to the income sum and to the
    // page, so that the time shown matches the coins earned.
    constexpr int kAbsence = 5 * Clock::kHour + 20 * Clock::kMinute;
    InTheCasino();
    // Coins already waiting are taken before the absence is reckoned, so that they are not mixed
    // with its income.
    Game::buildingMgr->CollectAllCoins();
    Game::islandMgr->GetIsland()->CalcBuildingOfflineIncome(kAbsence);
    Game::offlineRewardMgr->IsCanShowOffline();
    Gallery::BeginOpening();
    UIPage::ShowPage("OfflineRewardMultipleDialog", float(kAbsence));
}
// The key's task of the first spins, with the boost it pays, once its two halls are claimed.
GALLERY_PAGE(EventTaskPage_Casino) {
    InTheCasino();
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    // The list is asked for again on each turn, so the second claim takes the task that stands
    // first after the first claim.
    for (int claimed = 0; claimed < 2; ++claimed) tasks.Claim(tasks.Tasks().front());
    Player::Wait(1);
}
// The boost that the spins paid, waiting in the casino's bag.
GALLERY_PAGE(BoostDialog_Casino) {
    EventBase& casino = InTheCasino();
    // The boost goes to the casino's own boostMgr, and the dialog must be given that same manager
    // to show it.
    casino.boostMgr->AddBoost(PropType::EventBoost10x1Hour, 1);
    Gallery::BeginOpening();
    UIPage::ShowPage("BoostDialog", casino.boostMgr.get());
}
GALLERY_PAGE(EventTrickDialog) {
    InTheCasino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventTrickDialog");
}
GALLERY_PAGE(EventSlotEntryDialog) {
    const auto casino = Casino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventSlotEntryDialog", casino);
}
GALLERY_PAGE(EventRankPage) {
    const auto casino = Casino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventRankPage", casino);
}
GALLERY_PAGE(EventRankRewrdsDialog) {
    const auto casino = Casino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventRankRewrdsDialog", casino);
}
GALLERY_PAGE(EventShopPage) {
    InTheCasino();
    Gallery::OpenOnTab("EventShopPage");
}
GALLERY_PAGE(EventShopPage_Coins) {
    InTheCasino();
    Gallery::OpenOnTab("EventShopPage", "btnCoinGo");
}
GALLERY_PAGE(EventShopPage_Packs) {
    InTheCasino();
    Gallery::OpenOnTab("EventShopPage", "btnPackGo");
}
GALLERY_PAGE(EventShopPage_Vip) {
    InTheCasino();
    Gallery::OpenOnTab("EventShopPage", "btnVipGo");
}
GALLERY_PAGE(EventBuyCoinDialog) {
    InTheCasino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventBuyCoinDialog", 0);
}
GALLERY_PAGE(EventBuyCoinDialog_Diamonds) {
    InTheCasino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventBuyCoinDialog", 1);
}
GALLERY_PAGE(EventPackBuyDialog) {
    EventBase& casino = InTheCasino();
    Gallery::BeginOpening();
    // Takes the last pack on offer. Like the recruit pages below, which take the first and the
    // last recruit, it relies on the casino's list not being empty.
    UIPage::ShowPage("EventPackBuyDialog", casino.eventPackMgr->EventPackDatas().back());
}
GALLERY_PAGE(EventRecruitFreeDialog) {
    EventBase& casino = InTheCasino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventRecruitFreeDialog", casino.eventShopMgr->ShopRecruits().front());
}
GALLERY_PAGE(EventRecruitNormalDialog) {
    EventBase& casino = InTheCasino();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventRecruitNormalDialog", casino.eventShopMgr->ShopRecruits().back());
}
GALLERY_PAGE(EventSlotEntryDialog_Ended) {
    EventBase& casino = InTheCasino();
    casino.SetMyRank(7);
    // The game leaves the key while the week still runs, and the wait sees that through before the
    // clock moves.
    Game::islandMgr->GotoNormalStage(false);
    Player::WaitUntil([] { return !Game::IsEventStage(); }, 5);
    // The countdown is read at this moment and an hour is added: with 500,000 seconds left the
    // clock moves 503,600, which lands an hour past the end. The reference to the casino is used
    // again after that for the entry dialog.
    Clock::Advance(double(casino.GetEndCountdown()) + Clock::kHour);
    Player::Wait(1);
    Gallery::BeginOpening();
    UIPage::ShowPage("EventSlotEntryDialog", Handle<EventBase>(&casino));
}
