#include "modes/conquest/occupy_battle_mgr.h"

#include "base/clock.h"
#include "base/files.h"
#include "config/activity_tables.h"
#include "modes/conquest/occupy_battle_vo.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "support/game_test.h"

namespace {

constexpr int kHour = 3600;

/// A booted game at the conquest's stage, with a window of eight hours that has just begun, one
/// more a day later, and five levels.
struct Conquest : GameTest {
    OccupyBattleMgr& Enter() {
        UserVo record;
        record.stage = OccupyBattleMgr::UnLockStage;
        Boot(record);
        const int now = static_cast<int>(Clock::NowSeconds());
        auto& windows = ActivityOcupyStageCfgMgr::Instance();
        windows.Clear();
        windows.Add({.ID = 1, .startTime = now - 60, .endTime = now + 8 * kHour});
        windows.Add({.ID = 2, .startTime = now + 24 * kHour, .endTime = now + 48 * kHour});
        auto& levels = OcupyStageCfgMgr::Instance();
        levels.Clear();
        for (int level = 1; level <= 5; ++level) {
            levels.Add({.ID = level,
                        .level = level,
                        .stars = "1-60;2;4-0",
                        .time = 120,
                        .propId1 = 1301,
                        .num1 = level,
                        .propId2 = 1302,
                        .num2 = 10,
                        .propId3 = 1302,
                        .num3 = 100,
                        .isDouble = level == 4});
        }
        Game::user->OccupyBattleVo() = OccupyBattleVo{};
        return Start();
    }

    /// The manager, started afresh on the record with two chests on the star track.
    static OccupyBattleMgr& Start() {
        auto& chests = OcupyStarRewardCfgMgr::Instance();
        chests.Clear();
        chests.Add({.ID = 1, .stars = 3, .propId = 1301, .num = 2});
        chests.Add({.ID = 2, .stars = 6, .propId = 1302, .num = 1});
        OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
        conquest.Init(Game::user->OccupyBattleVo());
        Play(0.1);
        return conquest;
    }

    static double Tickets() {
        const auto prop = Game::bagMgr->GetSinglePropByType(PropType(1301));
        return prop ? prop->Count() : 0;
    }
};

}  // namespace

TEST_F(Conquest, KeepsTheBestStarsAndOpensRewardsByStarAndToken) {
    OccupyBattleMgr& conquest = Enter();
    ASSERT_TRUE(conquest.IsActive());
    std::vector<int> passed;
    conquest.On(OccupyBattleMgr::Event::LevelPassed, Owner::Process(),
                [&](const IEventParam* level) { passed.push_back(*level->As<int>()); });
    conquest.SaveLevelStar(1, 2);
    conquest.SaveLevelStar(1, 1);
    conquest.SaveLevelStar(2, 0);
    conquest.SaveLevelStar(3, 3);
    conquest.SaveLevelStar(4, 2);
    EXPECT_EQ(passed, (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_EQ(Game::user->OccupyBattleVo().levelStars, (std::vector<int>{2, 0, 3, 2}));
    EXPECT_EQ(conquest.GetMaxUnlockedLevel(), 5);
    EXPECT_EQ(conquest.GetAllStarCount(), 7);

    using enum RewardState;
    struct Case {
        int level;
        RewardState first, second, third, secondWithToken;
    } cases[] = {{2, CanCollect, Locked, Locked, Locked},
                 {4, CanCollect, Unlocked, Locked, CanCollect},
                 {5, Locked, Locked, Locked, Locked}};
    for (const Case& c : cases) {
        EXPECT_EQ(conquest.GetRewardState(c.level, 1), c.first) << c.level;
        EXPECT_EQ(conquest.GetRewardState(c.level, 2), c.second) << c.level;
        EXPECT_EQ(conquest.GetRewardState(c.level, 3), c.third) << c.level;
    }
    EXPECT_FALSE(conquest.CollectReward(4, 2)) << "the second star waits for the token";
    conquest.MarkTokenBuyed();
    for (const Case& c : cases) {
        EXPECT_EQ(conquest.GetRewardState(c.level, 2), c.secondWithToken) << c.level;
    }

    // The first star's reward alone is doubled, and each pays once.
    EXPECT_FALSE(conquest.DoubleLevelReward(2)) << "a level that offers no doubling";
    ASSERT_TRUE(conquest.DoubleLevelReward(4));
    EXPECT_FALSE(conquest.DoubleLevelReward(4)) << "doubled once";
    EXPECT_EQ(conquest.GetLevelRewards(4)[0].propNum, 8);
    const double before = Tickets();
    const auto first = conquest.CollectReward(4, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->propNum, 8);
    EXPECT_EQ(Tickets(), before + 8);
    EXPECT_EQ(conquest.CollectReward(4, 2)->propNum, 10);
    EXPECT_FALSE(conquest.CollectReward(4, 1));
    EXPECT_EQ(conquest.GetRewardState(4, 1), Collected);

    RewardList passedRewards;
    RewardList ahead;
    conquest.GetAdvRewards(passedRewards, ahead);
    ASSERT_EQ(passedRewards.size(), 1u);
    EXPECT_EQ(passedRewards[0].propNum, 4 * 110);
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0].propNum, 110);
}

TEST_F(Conquest, AWindowEndsByTheClockAndANewOneStartsTheLadderAfresh) {
    OccupyBattleMgr& conquest = Enter();
    int started = 0;
    int ended = 0;
    conquest.On(OccupyBattleMgr::Event::ActivityStarted, Owner::Process(), [&] { ++started; });
    conquest.On(OccupyBattleMgr::Event::ActivityEnded, Owner::Process(), [&] { ++ended; });
    conquest.SaveLevelStar(1, 3);
    conquest.MarkTokenBuyed();
    conquest.MarkBoostBuyed();

    // The end comes by the stored time, also for a player who was away.
    Away(8 * kHour + 10);
    Play(0.1);
    EXPECT_FALSE(conquest.IsActive());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(conquest.IsCanShowEntry()) << "the first star's reward still waits";

    Away(16 * kHour);
    Play(0.1);
    ASSERT_EQ(started, 1);
    EXPECT_TRUE(conquest.IsActive());
    EXPECT_FALSE(conquest.IsTokenActive());
    EXPECT_FALSE(conquest.IsBoostActive());
    EXPECT_EQ(conquest.GetMaxUnlockedLevel(), 1);
    EXPECT_EQ(conquest.GetAllStarCount(), 0);
}

TEST_F(Conquest, AStarChestPaysOnceAndItsClaimIsSavedBeforeAnythingElse) {
    using enum StarRewardState;
    EarlierRun([this] {
        OccupyBattleMgr& conquest = Enter();
        conquest.SaveLevelStar(1, 2);
        EXPECT_EQ(conquest.GetStarRewardState(1), Locked);
        EXPECT_FALSE(conquest.CollectStarReward(1)) << "two stars of three";
        conquest.SaveLevelStar(2, 1);
        EXPECT_EQ(conquest.GetStarRewardState(1), Unlocked);
        EXPECT_EQ(conquest.GetStarRewardState(2), Locked);
        EXPECT_TRUE(conquest.IsCanClaimReward());

        ASSERT_EQ(Tickets(), 0);
        ASSERT_TRUE(conquest.CollectStarReward(1));
        EXPECT_FALSE(conquest.CollectStarReward(1)) << "a second tap pays nothing";
        EXPECT_EQ(Tickets(), 2);
        EXPECT_EQ(conquest.GetStarRewardState(1), Collected);
        // Killed at once: no quit, and no save but the claim's own.
        KillNow();
    });
    Boot();
    OccupyBattleMgr& conquest = Start();
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(conquest.GetStarRewardState(1), Collected);
    EXPECT_FALSE(conquest.CollectStarReward(1));
    EXPECT_EQ(Tickets(), 2);
}
