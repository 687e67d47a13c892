#include "base/clock.h"
#include "config/event_tables.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/ui/event_theme.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "islands/task/task_mgr.h"
#include "map/building_view.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "shell/trusted_time.h"
#include "ui/effects/fades.h"

namespace {

/// Long enough for the banner of a passed milestone to come and go.
constexpr double kBannerSeconds = 3;
/// Into the fireworks' clip, when the blossom has spread.
constexpr float kBurstSeconds = 1.2f;

/// One event at a time: whatever else the record still holds, such as a casino week that another
/// page opened, gives way as if claimed, and the fair of the clock's time starts.
void MakeWayForTheFair() {
    for (EventBase* other : Game::eventMgr->GetEventBases()) {
        if (other->GetEventType() != ConstDefine::EventPeach)
            Game::eventMgr->AddRemoveEvent(*other);
    }
    Game::eventMgr->TickPerSecond();
    Game::eventMgr->CheckNewEvent();
}

/// Opens the next peach fair of the calendar, a day in, and lands on its island with a little
/// earned. Its tutorial has been heard, so that it covers nothing.
EventBase& OnTheFair() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
        if (window.type != ConstDefine::EventPeach || window.endTime <= now) continue;
        if (window.startTime > now) Clock::Advance(double(window.startTime - now));
        break;
    }
    Clock::Advance(Clock::kDay);
    for (const char* heard : {"event_ZiduzoRarudove_Guide_1", "event_ZiduzoRarudove_Guide_7",
                              "event_ZiduzoRarudove_Guide_9"}) {
        Game::user->AddRecordAccum(heard, 1);
    }
    MakeWayForTheFair();
    EventBase* running = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    if (!running) throw Failure("no peach fair runs at {}", Tools::GetSystemTimeInSeconds());
    EventBase& fair = *running;
    Game::eventMgr->GotoEvent(fair.GetId());
    Player::WaitUntil([] { return UIPage::IsOpen("EventTaskPage"); }, 5);
    fair.AddCoin(450);
    Player::Wait(1);
    return fair;
}

}  // namespace

GALLERY_PAGE(EventTaskPage) {
    OnTheFair();
}
GALLERY_PAGE(EventTopPage) {
    OnTheFair();
}
GALLERY_PAGE(EventBottomPage) {
    OnTheFair();
}
/// The fair's own shop: its basket and chest of captains, its goods and its packs.
GALLERY_PAGE(EventShopPage_Fair) {
    OnTheFair();
    Gallery::OpenOnTab("EventShopPage");
}
GALLERY_PAGE(EventShopPage_FairCoins) {
    OnTheFair();
    Gallery::OpenOnTab("EventShopPage", "btnCoinGo");
}
GALLERY_PAGE(EventShopPage_FairPacks) {
    OnTheFair();
    Gallery::OpenOnTab("EventShopPage", "btnPackGo");
}
GALLERY_PAGE(EventShopPage_FairSoldOut) {
    EventBase& fair = OnTheFair();
    for (const auto& pack : fair.eventPackMgr->EventPackDatas()) {
        fair.GetDataVo().packBuyState[pack->GetDataCfg().ID] = pack->GetDataCfg().timeLimit;
    }
    Gallery::OpenOnTab("EventShopPage", "btnPackGo");
}
GALLERY_PAGE(EventPackBuyDialog_Fair) {
    EventBase& fair = OnTheFair();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventPackBuyDialog", fair.eventPackMgr->EventPackDatas().front());
}
/// The door is opened from the home screen, after a first visit.
GALLERY_PAGE(EventEntryDialog) {
    EventBase& fair = OnTheFair();
    Game::islandMgr->GotoNormalStage(false);
    Player::WaitUntil(
        [] {
            return UIPage::IsOpen("HomeBottomPage") && !TransitionEffectMgr::Instance().IsShowing();
        },
        5);
    Gallery::BeginOpening();
    UIPage::ShowPage("EventEntryDialog", Handle<EventBase>(&fair));
}

/// Three milestones in, with the first prize taken and the next two due.
GALLERY_PAGE(EventMilestoneRewardDialog) {
    EventBase& fair = OnTheFair();
    fair.AddCoin(2500);
    fair.ClaimReward(1, false);
    Player::Wait(kBannerSeconds);
    Gallery::BeginOpening();
    fair.CheckShowMilestoneRewardDialog();
}
GALLERY_PAGE(EventMilestoneRewardDialog_Bought) {
    EventBase& fair = OnTheFair();
    fair.AddCoin(2500);
    fair.BuyAdv();
    Player::Wait(kBannerSeconds);
    fair.CheckShowMilestoneRewardDialog();
}
GALLERY_PAGE(EventMilestoneNormalRewardDialog) {
    EventBase& fair = OnTheFair();
    Gallery::BeginOpening();
    UIPage::ShowPage("EventMilestoneNormalRewardDialog", Handle<EventBase>(&fair));
}
GALLERY_PAGE(EventMilestoneBuyDialog) {
    EventBase& fair = OnTheFair();
    fair.AddCoin(2500);
    Player::Wait(kBannerSeconds);
    Gallery::BeginOpening();
    UIPage::ShowPage("EventMilestoneBuyDialog", Handle<EventBase>(&fair));
}
/// The fair's fireworks, each gone up afresh over the island as it is shown, and held at the
/// height of its burst.
GALLERY_SCENE(Island_PeachFair) {
    OnTheFair();
    for (auto* play : Scene::World()->GetAllInChildren<EventSkeletonRandomPlay>()) {
        play->PlayAnimatin();
        Skeleton& fireworks = *play->GetNode()->Get<Skeleton>();
        fireworks.SetTrackTime(kBurstSeconds);
        fireworks.SetTrackSpeed(0);
    }
}
/// A task done on the island: its row takes the fair's claim colours and frame.
GALLERY_PAGE(EventTaskPage_Claim) {
    OnTheFair();
    const auto task = Game::islandMgr->taskManager->GetTask(0);
    task->DataVo()->progress = task->GetTarget();
    task->Emit(Task::Event::TaskDataChanged);
    Player::Wait(1);
}
/// A milestone passed on the island: the banner drops in and the strip shows its new prize.
GALLERY_PAGE(EventTaskPage_Milestone) {
    EventBase& fair = OnTheFair();
    fair.AddCoin(300);
    Player::Wait(0.8);
}
/// The week is over, with prizes reached on both tracks and the pass not bought. The clock goes
/// back to the fair before the gallery's day, so that the rest of the home screen stays as it is.
GALLERY_PAGE(EventEntryDialog_Ended) {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const EventCfg* earlier = nullptr;
    for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
        if (window.type == ConstDefine::EventPeach && window.endTime <= now) earlier = &window;
    }
    if (!earlier) throw Failure("no peach fair has ended by {}", now);
    // The rules never see time go back, so the picture starts the game over in the earlier fair.
    TrustedTime::Forget();
    Clock::Advance(double(earlier->startTime - now) + Clock::kDay);
    MakeWayForTheFair();
    EventBase* running = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    if (!running) throw Failure("the ended fair did not start again at {}", earlier->startTime);
    EventBase& fair = *running;
    fair.AddCoin(2500);
    Clock::Advance(double(earlier->endTime - Tools::GetSystemTimeInSeconds()) + Clock::kHour);
    Player::Wait(1.5);
    UIPage::ShowPage("EventEntryDialog", Handle<EventBase>(&fair));
}
/// The fair's own bag and captains, under its purse and its cider.
GALLERY_PAGE(BagDialog_Fair) {
    OnTheFair();
    Player::Tap("bagGo");
}
GALLERY_PAGE(CardsListPage_Fair) {
    OnTheFair();
    Player::Tap("cardGo");
}
/// A stall of the fair is built and raised with peach coins.
GALLERY_PAGE(BuildingUnLockDialog_Fair) {
    OnTheFair();
    UIPage::ShowPage("BuildingUnLockDialog", Game::buildingMgr->GetBuildingByIndex(2));
}
GALLERY_PAGE(BuildingUpgradeDialog_Fair) {
    OnTheFair();
    Game::buildingMgr->GetBuildingByIndex(2)->Buy();
    BuildingView::ShowUpgradeDialog(Game::buildingMgr->GetBuildingByIndex(2));
}
