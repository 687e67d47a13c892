/*
 * Drives the dungeon activity through its reward ladder, its payouts and its time windows. Enter
 * boots a game, swaps the configured windows and levels for small known ones and starts the
 * manager on an empty record. The tests then move the current level, mark the token or a doubling,
 * and read back states, bag counts and the saved record. Time passes by Play for moments and Away
 * for hours, and one test ends a first run by a kill to see what had reached the disk.
 */
#include "modes/dungeon/dungeon_mgr.h"

#include <unistd.h>

#include "base/clock.h"
#include "base/files.h"
#include "modes/dungeon/dungeon_vo.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "support/game_test.h"

namespace {

// Seconds, the unit of the windows' start and end times.
constexpr int kHour = 3600;

/// A booted game at the dungeon's stage, with a window of eight hours that has just begun, one more
/// a day later, and four levels.
struct Dungeon : GameTest {
    // Boot must come first, because the tables and the record are replaced afterwards and the
    // manager is then started again on them. The short Play lets the game run a moment before a
    // test looks.
    DungeonMgr& Enter() {
        UserVo record;
        record.stage = DungeonMgr::UnLockStage;
        Boot(record);
        const int now = static_cast<int>(Clock::NowSeconds());
        auto& windows = ActivityDungeonCfgMgr::Instance();
        windows.Clear();
        windows.Add({.ID = 1, .startTime = now - 60, .endTime = now + 8 * kHour, .levelGroup = 1});
        windows.Add(
            {.ID = 2, .startTime = now + 24 * kHour, .endTime = now + 48 * kHour, .levelGroup = 1});
        auto& levels = ActivityDungeonStageCfgMgr::Instance();
        levels.Clear();
        // Amounts follow the level, so sums are easy to tell: level 2 gives 20 of prop 1301 and 2
        // of prop 1302.
        for (int level = 1; level <= 4; ++level) {
            levels.Add({.id = "1_" + std::to_string(level),
                        .group = 1,
                        .level = level,
                        .propId = 1301,
                        .num = 10 * level,
                        .propIdAdv = 1302,
                        .numAdv = level});
        }
        // The calendar's own window may have opened already.
        Game::user->DungeonVo() = DungeonVo{};
        DungeonMgr& dungeon = *Game::dungeonMgr;
        dungeon.Init(Game::user->DungeonVo());
        Play(0.1);
        return dungeon;
    }
};

}  // namespace

// With level 3 being played, levels below it can be collected, level 3 is merely unlocked and
// level 4 is locked. The advanced side stays locked throughout until the token is bought, and then
// follows the normal side.
TEST_F(Dungeon, RewardsOpenWithTheLadderAndTheToken) {
    DungeonMgr& dungeon = Enter();
    ASSERT_TRUE(dungeon.IsActive());
    dungeon.SetCurLevel(3);
    using enum RewardState;
    struct Case {
        int level;
        RewardState normal, advanced, advancedWithToken;
    } cases[] = {{2, CanCollect, Locked, CanCollect},
                 {3, Unlocked, Locked, Unlocked},
                 {4, Locked, Locked, Locked}};
    for (const Case& c : cases) {
        EXPECT_EQ(dungeon.GetChallengeRewardState(c.level, false), c.normal) << c.level;
        EXPECT_EQ(dungeon.GetChallengeRewardState(c.level, true), c.advanced) << c.level;
    }
    EXPECT_TRUE(dungeon.IsCanClaimReward());
    dungeon.MarkKnifeTokenBuyed();
    for (const Case& c : cases) {
        EXPECT_EQ(dungeon.GetChallengeRewardState(c.level, true), c.advancedWithToken) << c.level;
    }

    // The record keeps the order of marking. The flag true is written as _n and false as _adv, so
    // level 2's advanced reward is 2_n. The two sides of a level are collected apart.
    dungeon.MarkChallengeRewardCollected(2, true);
    dungeon.MarkChallengeRewardCollected(1, false);
    EXPECT_EQ(Game::user->DungeonVo().challengeCollectedRewards,
              (std::vector<std::string>{"2_n", "1_adv"}));
    EXPECT_EQ(dungeon.GetChallengeRewardState(2, true), Collected);
    EXPECT_EQ(dungeon.GetChallengeRewardState(2, false), CanCollect);

    RewardList passed;
    RewardList ahead;
    // Rewards of one prop are merged into one entry. Level 2's advanced reward still counts among
    // the passed ones though it has been collected, and level 3, still being played, counts as
    // ahead.
    dungeon.GetAdvRewards(passed, ahead);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0].propNum, 1 + 2);
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0].propNum, 3 + 4);
}

// The collect has to save the payment and the mark together: with the mark lost the reward could
// be taken again, with the payment lost it would be gone.
TEST_F(Dungeon, ALevelsRewardIsCollectedOnceAndTheCollectOutlastsAKill) {
    const auto keys = [] { return Game::bagMgr->GetSinglePropByType(PropType(1301))->Count(); };
    // The count goes from the first run to the second in a file, since a killed run can't hand
    // back its variables.
    const auto expected = folder.Path() / "expected_keys";
    EarlierRun([&] {
        DungeonMgr& dungeon = Enter();
        dungeon.SetCurLevel(3);
        dungeon.MarkDoubleRewarded(2);
        const double before = keys();
        EXPECT_FALSE(dungeon.CollectChallengeReward(3, false)) << "the level being played";
        const std::optional<RewardData> paid = dungeon.CollectChallengeReward(2, false);
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->propNum, 2 * 20) << "doubled";
        EXPECT_FALSE(dungeon.CollectChallengeReward(2, false)) << "a second tap";
        EXPECT_EQ(keys(), before + 2 * 20);
        WriteFileAtomically(expected, std::to_string(keys()));
        // Killed at once: no quit, and no save but the collect's own.
        KillNow();
    });
    // The second start reads what the first one left on disk.
    Boot();
    EXPECT_EQ(std::to_string(keys()), ReadFile(expected).value_or(""));
    EXPECT_EQ(Game::dungeonMgr->GetChallengeRewardState(2, false), RewardState::Collected);
    EXPECT_FALSE(Game::dungeonMgr->CollectChallengeReward(2, false));
}

// The clock is moved in parts that add up to the windows' edges: 8 hours close the first, and 16
// more reach the second's start at 24.
TEST_F(Dungeon, AWindowEndsOnTimeAfterAnAbsenceAndOnlyANewOneWipesTheToken) {
    DungeonMgr& dungeon = Enter();
    int started = 0;
    int ended = 0;
    // The first window opened inside Enter, before these listeners were added, so its start isn't
    // counted.
    dungeon.On(DungeonMgr::Event::ActivityStarted, Owner::Process(), [&] { ++started; });
    dungeon.On(DungeonMgr::Event::ActivityEnded, Owner::Process(), [&] { ++ended; });
    dungeon.MarkKnifeTokenBuyed();
    dungeon.SetCurLevel(3);
    dungeon.MarkDoubleRewarded(2);
    dungeon.MarkDoubleRewarded(2);
    // A level doubled twice is listed twice; the record doesn't drop the repeat.
    EXPECT_EQ(Game::user->DungeonVo().doubleRewardsId, (std::vector<int>{2, 2}));

    Away(8 * kHour - 120);
    Play(1);
    EXPECT_TRUE(dungeon.IsActive());
    EXPECT_TRUE(dungeon.IsTokenActive());
    EXPECT_EQ(dungeon.ActivityEndCountDown(), 120 - 1);
    Away(120);
    Play(0.1);
    // The window ran out while the player was away, and the end is still announced, once, on the
    // return.
    EXPECT_FALSE(dungeon.IsActive());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(started, 0);

    Away(16 * kHour);
    Play(0.1);
    ASSERT_EQ(started, 1);
    EXPECT_TRUE(dungeon.IsActive());
    // The new window starts from a clean record: no token, level 1 and no doublings.
    EXPECT_FALSE(dungeon.IsTokenActive());
    EXPECT_EQ(dungeon.CurLevel(), 1);
    EXPECT_TRUE(Game::user->DungeonVo().doubleRewardsId.empty());

    // A week away: the second window closed meanwhile, and there is no third.
    Away(7 * 24 * kHour);
    Play(0.1);
    EXPECT_FALSE(dungeon.IsActive());
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(started, 1);
}
