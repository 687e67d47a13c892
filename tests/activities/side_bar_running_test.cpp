#include <gmock/gmock.h>

#include "activities/beginner/activity_mgr.h"
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/ui/activity_side_bar.h"
#include "base/clock.h"
#include "config/event_tables.h"
#include "engine/scene/scene.h"
#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "shell/const_define.h"
#include "shell/user.h"
#include "shop/vip/free_trial_mgr.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

// The home screen's side bar on the real game: at the sixth island, an hour into the first fair of
// 2027, with whatever the calendars run then.
namespace {

/// One kind of entry: its layout, and how many of it the managers say run.
struct Kind {
    std::string_view entry;
    std::function<int()> running;
};

int One(bool isRunning) {
    return isRunning ? 1 : 0;
}

/// Top first, as the bar must stand.
std::vector<Kind> Kinds() {
    return {
        {"UI/Event/EventPeachEntry",
         [] { return One(Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach)); }},
        {"UI/Event/EventSlotEntry",
         [] { return One(Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot)); }},
        {"UI/ActivityTreasure/ActivityTreasureEntry",
         [] { return One(Game::activityTreasureMgr->HasActivity()); }},
        {"UI/FreeTrial/FreeTrialEntry", [] { return One(Game::freeTrialMgr->HasFreeTrialVip()); }},
        {"UI/FreeTrial/VipEntry", [] { return One(Game::freeTrialMgr->IsCanShowVipEntry()); }},
        {"UI/Activity/ActivityEntry", [] { return int(Game::activityMgr->Activities().size()); }},
        {"UI/ActivityJigsaw/ActivityJigsawEntry",
         [] {
             return One(Game::activityJigsawMgr->HasActivity() &&
                        Game::activityJigsawMgr->GetActivityState() == ActivityState::Ongoing);
         }},
        {"UI/ActivitySevenLogin/ActivitySevenLoginEntry",
         [] { return One(Game::activitySevenLoginMgr->HasActivity()); }},
        {"UI/ActivityPrizeWheel/ActivityPrizeWheelEntry",
         [] { return One(Game::activityPrizeWheelMgr->IsOngoing()); }},
        {"UI/ActivityStageCompetition/ActivityStageCompetitionEntry",
         [] { return One(Game::activityStageCompetitionMgr->HasActivity()); }},
        {"UI/Dungeon/DungeonEntry", [] { return One(Game::dungeonMgr->IsActive()); }},
        {"UI/Conquest/OccupyBattleEntry", [] { return One(Game::occupyBattleMgr->IsActive()); }},
        {"UI/ActivityExchange/ActivityExchangeEntry",
         [] { return One(Game::activityExchangeMgr->HasActivity()); }},
        {"UI/ActivityEndlessTreature/EndlessTreasureEntry",
         [] { return One(Game::activityEndlessTreasureMgr->IsActive()); }},
        {"UI/ActivityCardMaster/ActivityCardMasterEntry",
         // An ended deal is held until the next start, but its entry goes at once.
         [] {
             return One(Game::activityCardMasterMgr->HasActivity() &&
                        Game::activityCardMasterMgr->GetCountDonw() >= 1);
         }},
        {"UI/ActivityGrouth/GrouthEntry", [] { return One(Game::grouthDiamonMgr->IsActive()); }},
    };
}

std::vector<std::string> Expected() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) {
        for (int i = 0; i < kind.running(); ++i) names.emplace_back(kind.entry);
    }
    return names;
}

/// The entries that a player sees, top first.
std::vector<std::string> Shown() {
    Node* bar = Scene::Canvas()->Find("TaskPage/activitySideBar");
    return bar ? bar->Get<ActivitySideBar>()->ShownLayouts() : std::vector<std::string>{};
}

class RunningSideBar : public GameTest {
protected:
    /// Boots at the sixth island (or another) and moves on to an hour into the first fair of 2027.
    void BootAtTheFair(int stage = EventMgr::LevelLimit) {
        UserVo record;
        record.stage = stage;
        Boot(record);
        const EventCfg* fair = nullptr;
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            if (window.type == ConstDefine::EventPeach && window.startTime > kStartTime && !fair)
                fair = &window;
        }
        ASSERT_NE(fair, nullptr);
        Clock::Advance(double(fair->startTime - kStartTime) + Clock::kHour);
        Play(2);
    }

    static void ExpectOnlyTheRunningInOrder() {
        const std::vector<std::string> expected = Expected();
        // Enough runs here for the order to mean something.
        ASSERT_GE(expected.size(), 3u);
        EXPECT_THAT(Shown(), testing::ElementsAreArray(expected));
    }
};

TEST_F(RunningSideBar, ShowsOnlyWhatRunsInOrderAfterARestart) {
    EarlierRun([this] { BootAtTheFair(); });
    // Two days away: one of the beginner lines ends meanwhile.
    Clock::Advance(2 * Clock::kDay);
    Boot();
    Play(2);
    ExpectOnlyTheRunningInOrder();
}

TEST_F(RunningSideBar, ShowsWhatBeginsOnArrivalAtTheSixthIsland) {
    BootAtTheFair(EventMgr::LevelLimit - 1);
    // Only the beginner lines run before; the fair, the treasure pass, the jigsaw and the seven
    // days begin with the island, after the bar has made its entries.
    Game::user->GotoNextStage();
    Play(2);
    ExpectOnlyTheRunningInOrder();
}

TEST_F(RunningSideBar, ShowsOnlyWhatRunsInOrderAfterAVisitToTheFair) {
    BootAtTheFair();
    ExpectOnlyTheRunningInOrder();

    EventBase* fair = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    ASSERT_NE(fair, nullptr);
    Game::eventMgr->GotoEvent(fair->GetId());
    ASSERT_TRUE(PlayUntil([] { return Game::IsEventStage(); }));
    // Calendars move on while the bar is away, and what ends meanwhile must not come back: two
    // days on, one of the beginner lines has ended.
    const size_t runningBefore = Expected().size();
    Clock::Advance(2 * Clock::kDay);
    Play(3);
    EXPECT_LT(Expected().size(), runningBefore);
    Game::islandMgr->GotoNormalStage(false);
    ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
    Play(2);
    ExpectOnlyTheRunningInOrder();
}

}  // namespace
