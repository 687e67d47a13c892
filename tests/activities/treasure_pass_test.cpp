/*
 * Runs the treasure pass against the tables, from its opening at the sixth island to its clearing
 * after the end. The tests boot a record, move time with Play and Away, complete missions by
 * raising the task's own event, and read the results from the running pass and the saved record
 * behind it. The helpers go through the Game globals, so they need a boot first. Tests of saving
 * do their first part inside EarlierRun, then boot again on what it left on disk.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "config/activity_tables.h"
#include "islands/task/task.h"
#include "support/game_test.h"

namespace {

constexpr int kInstantBattle = 1001;
constexpr int kLoginDays = 43;

/// The tables' pass at the sixth island: its missions include an instant battle that counts three
/// times a day for 40 experience, the days aboard, and the island tasks counted over the whole
/// pass.
class TreasurePass : public GameTest {
protected:
    // The stage argument overwrites the record's own, so a prepared record need not set it. The
    // short play after the boot lets the pass open before a test looks at it.
    void BootAt(int stage = ActivityTreasureMgr::UnLockStage, UserVo record = {}) {
        record.stage = stage;
        Boot(record);
        Play(1.5);
    }

    static ActivityTreasureMgr& Mgr() { return *Game::activityTreasureMgr; }
    static ActivityTreasure& Pass() { return *Mgr().GetActivityTreasure(); }
    static ActivityTreasureVo& Vo() { return Game::user->ActivityTreasureVo(); }

    // Looks the mission up afresh at each call and returns the first whose kind matches. A kind
    // the tables lack throws, so the test fails there and not on an invalid reference.
    static ActivityTreasureData& Mission(int kind) {
        for (const auto& data : Pass().GetDatas()) {
            if (data->GetActivityTreasureTaskCfg().task0 == kind) return *data;
        }
        throw std::runtime_error("no such mission");
    }
    /// Does a mission's task once.
    static void Complete(int kind) {
        const auto& task = Mission(kind).GetTask();
        // The progress is set before the event, since the event is what makes the pass count it.
        // The tests check experience straight after this with no play between.
        task->DataVo()->progress = task->GetTarget();
        task->Emit(Task::Event::TaskDataChanged);
    }
    static int64_t ToMidnight() { return Pass().GetTaskRefreshCountDown(); }
};

TEST_F(TreasurePass, OpensFromTheSixthIslandWithTheIntroductionKeyOfItsOwn) {
    BootAt(ActivityTreasureMgr::UnLockStage - 1);
    EXPECT_FALSE(Mgr().HasActivity());
    Game::user->GotoNextStage();
    Play(1.5);
    ASSERT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Pass().GetActivityState(), ActivityState::Ongoing);
    EXPECT_EQ(Pass().GetOnlyTagKey(), "activityTreasure_" + Vo().id + std::to_string(Vo().endTime));
    // The first day aboard counts at once.
    EXPECT_EQ(Mission(kLoginDays).GetProgress(), 1);
    EXPECT_EQ(Pass().GetExp(), Mission(kLoginDays).GetActivityTreasureTaskCfg().task0_exp);
}

TEST_F(TreasurePass, LevelsAreFourHundredExperienceAndBoughtExperienceGrowsDearer) {
    BootAt();
    const int login = Pass().GetExp();
    // The first day aboard has already earned something, so it is taken off: the total becomes
    // exactly 399. The next point makes 400, which is level 2 with 0 shown.
    Pass().AddExp(399 - login);
    EXPECT_EQ(Pass().GetLevel(0), 1);
    Pass().AddExp(1);
    EXPECT_EQ(Pass().GetLevel(0), 2);
    EXPECT_EQ(Pass().GetShowExp(), 0);

    // Each purchase takes its own price, and one that the diamonds do not cover takes nothing.
    Game::user->SetAdCounter(100 + 150 + 200 + 250 + 300 + 400 + 3 * 500 + 499);
    std::vector<int> prices;
    // Nine purchases cost 1400 for the first six and 1500 for the last three, 2900 of the 3399
    // diamonds. The 499 left are one short of another 500.
    for (int i = 0; i < 9; ++i) {
        prices.push_back(Pass().GetBuyExpSpendDiamond());
        EXPECT_TRUE(Pass().BuyExp()) << i;
    }
    EXPECT_THAT(prices, testing::ElementsAre(100, 150, 200, 250, 300, 400, 500, 500, 500));
    EXPECT_EQ(Game::user->AdCounter(), 499);
    EXPECT_FALSE(Pass().BuyExp());
    EXPECT_EQ(Game::user->AdCounter(), 499);
    EXPECT_EQ(Pass().GetExp(), 400 + 9 * ActivityTreasureMgr::BuyAddExpValue);
}

TEST_F(TreasurePass, AMissionEarnsItsCountADayAndAgainAfterMidnight) {
    BootAt();
    const int before = Pass().GetExp();
    for (int i = 0; i < 4; ++i) Complete(kInstantBattle);
    EXPECT_EQ(Pass().GetExp() - before, 3 * 40);  // the fourth earns nothing today
    EXPECT_TRUE(Mission(kInstantBattle).IsFinished());
    // Its task starts again after each completion, so the next one is a new battle.
    EXPECT_FALSE(Mission(kInstantBattle).GetTask()->IsFinished());

    // Done before midnight, so that its kept count can be told from the battle's, which goes back
    // to 0.
    Complete(ActivityTreasure::kWholePassIslandTasks);
    Away(double(ToMidnight()) + 2);
    Play(1.5);
    EXPECT_EQ(Mission(kInstantBattle).GetProgress(), 0);
    // Counted over the whole pass; and the days aboard keep their progress and count once more.
    EXPECT_EQ(Mission(ActivityTreasure::kWholePassIslandTasks).GetProgress(), 1);
    EXPECT_EQ(Mission(kLoginDays).GetProgress(), 1);
    // Taken anew, since the days aboard have earned again after midnight.
    const int afterMidnight = Pass().GetExp();
    Complete(kInstantBattle);
    EXPECT_EQ(Pass().GetExp() - afterMidnight, 40);
}

TEST_F(TreasurePass, ARestartAfterMidnightStartsTheDaysCountsAgainButKeepsTheWholePass) {
    EarlierRun([this] {
        BootAt();
        for (int i = 0; i < 3; ++i) Complete(kInstantBattle);
        Complete(ActivityTreasure::kWholePassIslandTasks);
    });
    // A full day crosses exactly one midnight, whatever the hour of the earlier run.
    Clock::Advance(Clock::kDay);
    Boot();
    Play(1.5);
    EXPECT_EQ(Mission(kInstantBattle).GetProgress(), 0);
    EXPECT_EQ(Mission(ActivityTreasure::kWholePassIslandTasks).GetProgress(), 1);
    // The days aboard, still done, count for the new day as the pass starts up.
    const auto exp = [](int kind) { return Mission(kind).GetActivityTreasureTaskCfg().task0_exp; };
    EXPECT_EQ(Pass().GetExp(), 2 * exp(kLoginDays) + 3 * exp(kInstantBattle) +
                                   exp(ActivityTreasure::kWholePassIslandTasks));
}

TEST_F(TreasurePass, ClaimAllPaysEachLevelFreeFirstAndTheAdvancedTrackOnlyWhenBought) {
    BootAt();
    Pass().AddExp(2 * ActivityTreasureMgr::ExpShowMaxValue);  // level 3
    const auto& first = *Pass().GetActivityTreasureRewardCfgByIndex(0);
    EXPECT_EQ(Pass().GetRewardStatus(first.id, 1, true), ActivityTreasureRewardStatus::Locked);
    EXPECT_EQ(Pass().GetRewardStatus(first.id, 1, false), ActivityTreasureRewardStatus::CanClaim);
    // A single cell pays only what can be claimed, and once.
    EXPECT_FALSE(Pass().ClaimReward(first.id, 1, true, true)) << "the advanced track is not bought";
    ASSERT_TRUE(Pass().ClaimReward(first.id, 1, false, true));
    EXPECT_FALSE(Pass().ClaimReward(first.id, 1, false, true));

    Pass().BuyAdv();
    // No count can be -1, so an event that never fires fails the check below.
    int claimedWhenAnnounced = -1;
    Owner listener;
    Pass().On(ActivityTreasure::Event::ClaimRewardAll, &listener,
              [&] { claimedWhenAnnounced = Vo().rewardClaimState.Count(); });
    const RewardList granted = Pass().ClaimRewardAll();
    // The callback refers to locals of this test, so it is unhooked before they go.
    Pass().OffOwner(&listener);
    // Only the single cell claimed above is on record when the event fires: listeners are told
    // before the other levels are entered.
    EXPECT_EQ(claimedWhenAnnounced, 1);
    // Level 1 owes just its second entry, the advanced reward, because the free one was claimed
    // singly. Indexes 1 and 2 are levels 2 and 3, which owe everything.
    RewardList expected{Pass().GetRewardDatas(0)[1]};
    for (int index = 1; index < 3; ++index) {
        const RewardList level = Pass().GetRewardDatas(index);
        expected.insert(expected.end(), level.begin(), level.end());
    }
    ASSERT_EQ(granted.size(), expected.size());
    for (size_t i = 0; i < granted.size(); ++i) {
        EXPECT_EQ(granted[i].propType, expected[i].propType) << i;
        EXPECT_EQ(granted[i].param, expected[i].param) << i;
    }
    EXPECT_FALSE(Pass().IsCanClaimReward());
    EXPECT_EQ(Pass().GetRewardStatus(first.id, 1, true), ActivityTreasureRewardStatus::Claimed);
}

TEST_F(TreasurePass, AfterTheEndReachedRewardsWaitTwoDaysThenThePassIsCleared) {
    BootAt();
    const auto& first = *Pass().GetActivityTreasureRewardCfgByIndex(0);
    Pass().AddExp(ActivityTreasureMgr::ExpShowMaxValue);  // level 2, unclaimed
    // GetEndTime serves here as the seconds left, unlike the record's endTime, which is a moment
    // on the clock.
    Away(double(Pass().GetEndTime()) + 2);
    Play(1.5);
    EXPECT_EQ(Pass().GetActivityState(), ActivityState::Rewarded);
    EXPECT_TRUE(Mgr().HasActivity());
    // Missions earn nothing any more.
    const int exp = Pass().GetExp();
    Complete(kInstantBattle);
    EXPECT_EQ(Pass().GetExp(), exp);

    // Free rewards claimed, an advanced one reached but not bought: nothing is left to claim.
    for (int index : Pass().GetRewardIndex()) {
        const auto& row = *Pass().GetActivityTreasureRewardCfgByIndex(index);
        if (Pass().GetRewardStatus(row.id, row.level, false) ==
            ActivityTreasureRewardStatus::CanClaim) {
            Pass().ClaimReward(row.id, row.level, false, true);
        }
    }
    EXPECT_EQ(Pass().GetRewardStatus(first.id, 1, true), ActivityTreasureRewardStatus::Locked);
    // The locked advanced reward does not hold the pass back: with no claimable cell left, it
    // clears during this play, long before the two days are up.
    Play(2.5);
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_TRUE(Vo().id.empty());
    EXPECT_EQ(Vo().exp, 0);
    EXPECT_TRUE(Vo().rewardClaimState.IsEmpty());
}

TEST_F(TreasurePass, ClaimAllOutlastsAKillAndPaysNothingAgain) {
    const auto expected = folder.Path() / "expected_claims";
    EarlierRun([&] {
        BootAt();
        Pass().AddExp(2 * ActivityTreasureMgr::ExpShowMaxValue);
        // Saved a moment before, as play does, so that only the claim's own save can keep it.
        Game::user->Save();
        ASSERT_EQ(Pass().ClaimRewardAll().size(), 3u) << "three free levels";
        // KillNow ends this run on the spot, so the count goes to a file first, where the second
        // run reads it.
        WriteFileAtomically(expected, std::to_string(Vo().rewardClaimState.Count()));
        KillNow();
    });
    Boot();
    Play(1.5);
    EXPECT_EQ(std::to_string(Vo().rewardClaimState.Count()), ReadFile(expected).value_or(""));
    EXPECT_TRUE(Pass().ClaimRewardAll().empty());
}

TEST_F(TreasurePass, ASavedPassThatTheTablesLackIsKeptWholeUntilItsRowReturns) {
    UserVo record;
    record.activityTreasureVo.id = "999999";
    record.activityTreasureVo.exp = 5000;
    // An end one day ahead makes this a pass still running, whose progress must be kept. The next
    // test sets the end one second in the past, and there the record gives way.
    record.activityTreasureVo.endTime = kStartTime + Clock::kDay;
    EarlierRun([&] {
        BootAt(ActivityTreasureMgr::UnLockStage, record);
        EXPECT_FALSE(Mgr().HasActivity()) << "it rests without its row";
        Game::user->Save();
    });

    ReturnRunningRow<ActivityTreasureCfgMgr>("999999");
    Boot();
    Play(1.5);
    ASSERT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Vo().id, "999999");
    // Missions may have earned more on top since the boot.
    EXPECT_GE(Vo().exp, 5000);
}

TEST_F(TreasurePass, AnEndedPassThatTheTablesLackGivesWayToTheOneThatRuns) {
    UserVo record;
    record.activityTreasureVo.id = "999999";
    record.activityTreasureVo.exp = 5000;
    record.activityTreasureVo.endTime = kStartTime - 1;
    record.activityTreasureVo.lastShowLevel = 7;
    BootAt(ActivityTreasureMgr::UnLockStage, record);
    ASSERT_TRUE(Mgr().HasActivity());
    EXPECT_NE(Vo().id, "999999");
    EXPECT_NE(ActivityTreasureCfgMgr::Instance().GetDataByID(Vo().id), nullptr);
    EXPECT_LT(Vo().exp, ActivityTreasureMgr::ExpShowMaxValue);  // only today's days aboard
    // Unlike the experience, the last shown level is carried into the new pass.
    EXPECT_EQ(Vo().lastShowLevel, 7);
}

TEST_F(TreasurePass, TheLevelTrackFillsHalfALevelAfterEachBoundaryAndStopsAtTheLastMarker) {
    BootAt();
    // The negative part cancels what is already earned, leaving exactly 300. The segment of level
    // 2 runs from 200 to 600, around the boundary at 400, so it is (300 - 200) / 400 = 0.25 full.
    // Level 1 was full at 200, and level 3 starts at 600.
    Pass().AddExp(-Pass().GetExp() + 300);  // level 1, 100 into the segment of level 2
    EXPECT_FLOAT_EQ(Mgr().GetProgressByLevel(1), 1);
    EXPECT_FLOAT_EQ(Mgr().GetProgressByLevel(2), 0.25f);
    EXPECT_FLOAT_EQ(Mgr().GetProgressByLevel(3), 0);
    const int last = Pass().GetRewardMaxLevel();
    // This goes beyond the last level, yet the track stops at the last marker, halfway through its
    // segment: 0.5 and not 1.
    Pass().AddExp(ActivityTreasureMgr::ExpShowMaxValue * last);
    EXPECT_FLOAT_EQ(Mgr().GetProgressByLevel(last), 0.5f);
}

}  // namespace
