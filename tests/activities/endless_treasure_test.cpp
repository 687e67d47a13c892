#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_vo.h"
#include "base/clock.h"
#include "config/activity_tables.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
constexpr int kFirstBox = 1001;  // free, then an advert's, then a bought one
constexpr int kChainLength = 24;

/// The tables' endless treasure: a week of boxes every other week, the window that holds at the
/// start ending six and a half days later.
class EndlessTreasure : public GameTest {
protected:
    void BootAt(int stage, ActivityEndlessTreasureVo treasure = {}) {
        UserVo record;
        record.stage = stage;
        record.activityEndlessTreasureVo = treasure;
        Boot(record);
    }
    static ActivityEndlessTreasureMgr& Mgr() { return *Game::activityEndlessTreasureMgr; }
    static ActivityEndlessTreasureVo& Vo() { return Game::user->ActivityEndlessTreasureVo(); }
    static int Diamonds() { return Game::user->Data().diamond; }
};

TEST_F(EndlessTreasure, IsOpenExactlyWhileItsWindowHoldsByTheClock) {
    BootAt(6);
    ASSERT_TRUE(Mgr().IsActive());
    EXPECT_NEAR(double(Mgr().ActivityLeftTimeInSeconds()), double(6 * kDay + kDay / 2), 60);
    EXPECT_EQ(Mgr().RewardIds().size(), size_t(kChainLength));
    const int64_t end = Vo().endTime;

    Away(double(end - Clock::NowSeconds() - 10));
    Play(1);
    EXPECT_TRUE(Mgr().IsActive());
    Play(12);
    EXPECT_FALSE(Mgr().IsActive());
    // The next window is the nearest one to come, a week after this one ended.
    EXPECT_EQ(Vo().startTime, end + 7 * kDay);
    EXPECT_EQ(Mgr().GetComingSoonInfo().Time, end + 7 * kDay);

    Away(8 * kDay);
    Play(1);
    EXPECT_TRUE(Mgr().IsActive());
    EXPECT_EQ(Mgr().RewardIds().size(), size_t(kChainLength));
}

TEST_F(EndlessTreasure, OpensOnReachingTheSixthIslandWhileItsWindowHolds) {
    BootAt(5);
    EXPECT_FALSE(Mgr().IsActive());
    Game::user->SetStage(6);
    Play(0.1);
    EXPECT_TRUE(Mgr().IsActive());
}

TEST_F(EndlessTreasure, LetsAWindowGoThatPassedBelowTheSixthIsland) {
    BootAt(5);
    const int64_t end = Vo().endTime;
    Away(double(end - Clock::NowSeconds() + kDay));
    Game::user->SetStage(6);
    Play(0.1);
    EXPECT_FALSE(Mgr().IsActive());
    EXPECT_GT(Vo().startTime, Clock::NowSeconds());
}

TEST_F(EndlessTreasure, PaysEachBoxOnceAsItLeavesTheChain) {
    BootAt(6);
    const int diamonds = Diamonds();
    EXPECT_EQ(Mgr().Collect(kFirstBox + 1), nullptr) << "only the first box opens";
    ASSERT_NE(Mgr().Collect(kFirstBox), nullptr);
    EXPECT_EQ(Mgr().Collect(kFirstBox), nullptr);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_EQ(Mgr().RewardIds().front(), kFirstBox + 1);

    // The advert's box pays when the advert has been watched, and a second tap meanwhile adds
    // nothing.
    EXPECT_TRUE(Mgr().OpenBox(&Mgr(), kFirstBox + 1));
    EXPECT_TRUE(Mgr().OpenBox(&Mgr(), kFirstBox + 1));
    ASSERT_TRUE(PlayUntil([] { return Mgr().RewardIds().front() == kFirstBox + 2; }));
    Play(40);
    EXPECT_EQ(Diamonds(), diamonds + 20 + 30);
    EXPECT_EQ(Mgr().RewardIds().front(), kFirstBox + 2);

    // The bought box goes through the store, once.
    EXPECT_TRUE(Mgr().OpenBox(&Mgr(), kFirstBox + 2));
    UIPage::FindPage("TestStorePage")
        ->GetNode()
        ->Find("storeConfirmBtn")
        ->Get<Button>()
        ->onClick.Emit();
    EXPECT_EQ(Diamonds(), diamonds + 20 + 30 + 120);
    EXPECT_EQ(Mgr().RewardIds().size(), size_t(kChainLength - 3));
}

TEST_F(EndlessTreasure, ForgetsASavedWindowThatLeftTheTable) {
    BootAt(6, {.isActive = true,
               .id = 99999,
               .startTime = kStartTime - kDay,
               .endTime = kStartTime + kDay,
               .rewardIds = {424242}});
    EXPECT_NE(Vo().id, 99999);
    EXPECT_TRUE(Mgr().IsActive());
    EXPECT_EQ(Mgr().RewardIds().front(), kFirstBox);
}

}  // namespace
