#include <gmock/gmock.h>

#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "base/clock.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "support/game_test.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
constexpr int64_t kHour = Clock::kHour;

/// The tables' race: nineteen rivals from the fourth island on, at three minutes a task at full
/// pace, and a prize for every place.
class StageCompetition : public GameTest {
protected:
    static ActivityStageCompetitionMgr& Mgr() { return *Game::activityStageCompetitionMgr; }
    static StageCompetitionVo& Vo() { return Game::user->StageCompetitionVo(); }
    static int RobotPoints() {
        int points = 0;
        for (const auto& racer : Vo().rankVos) points += racer->isSelf ? 0 : racer->score;
        return points;
    }
    /// A race that began `daysAgo` days ago, its robots last counted then.
    void BootInRace(double daysAgo) {
        UserVo record;
        record.stage = 4;
        Boot(record);
        Mgr().StartActivity();
        const int64_t start = Vo().activeTime - int64_t(daysAgo * double(kDay));
        Vo().activeTime = start;
        for (const auto& racer : Vo().rankVos) racer->lastTime = start;
        Mgr().Init();
    }
};

TEST_F(StageCompetition, ARaceStartsOnTheHourWithThePlayerOnOnePoint) {
    UserVo record;
    record.stage = 4;
    Boot(record);
    EXPECT_FALSE(Mgr().HasActivity());
    // The start rounds down to the hour, so the first heat comes less than a day after it.
    Mgr().StartActivity();
    EXPECT_EQ(Vo().activeTime % kHour, 0);
    EXPECT_GT(Vo().activeTime, kStartTime - kHour);
    ASSERT_TRUE(Mgr().GetSelfData());
    EXPECT_EQ(Mgr().GetSelfData()->score, 1);
    EXPECT_EQ(int(Vo().rankVos.size()), 20);
    EXPECT_EQ(Mgr().TopTwentyRankDatas().size(), 20u);
    EXPECT_GE(Mgr().GetSelfData()->rank, 1);
}

TEST_F(StageCompetition, RobotsCountHalfTheTimeWhilePlayedAndAtMostAnHourOfAnAbsence) {
    UserVo record;
    record.stage = 4;
    Boot(record);
    Mgr().StartActivity();
    StageCompetitionRankVo robot = *Vo().rankVos.front();
    robot.iQ = 110;  // the pace then lies between 100 and 140 per cent: 128 to 180 s a point
    robot.stage = 4;
    robot.score = robot.curStageScore = 0;
    robot.lastTime = kStartTime;
    StageCompetitionRank::ResetScore(robot, kStartTime + 1790);  // 895 s counted
    EXPECT_GE(robot.score, 4);
    EXPECT_LE(robot.score, 6);
    const int afterPlay = robot.score;
    // Ten hours away count an hour at most: 28 points at the very most, and ten for each of the
    // two islands that those could pass.
    StageCompetitionRank::ResetScore(robot, robot.lastTime + 10 * kHour);
    EXPECT_LE(robot.score - afterPlay, 28 + 2 * ActivityStageCompetitionMgr::AddScoreStageChange);
    EXPECT_GE(robot.score, afterPlay);
}

TEST_F(StageCompetition, AnAbsenceOfThreeDaysRecordsThreeHeatsAtOnceAndPaysEachOnce) {
    BootInRace(3.2);
    EXPECT_EQ(Mgr().GetSpanDay(), 3);
    for (int day = 1; day <= 3; ++day) {
        EXPECT_GT(Mgr().GetDayRank(day), 0);
        EXPECT_TRUE(Mgr().IsCanClaimReward(day));
    }
    ASSERT_TRUE(Mgr().ClaimReward(1));
    EXPECT_FALSE(Mgr().ClaimReward(1));
    ASSERT_TRUE(Mgr().ClaimReward(2));
    EXPECT_TRUE(Mgr().HasActivity());
    // The last prize after the third heat takes the race down, and nothing more can be claimed.
    ASSERT_TRUE(Mgr().ClaimReward(3));
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_FALSE(Mgr().IsCanClaimReward(3));
    EXPECT_FALSE(Mgr().IsHasReward());
    EXPECT_FALSE(Mgr().ClaimReward(3));
}

TEST_F(StageCompetition, PrizesClaimedBeforeTheThirdHeatLeaveTheRaceRunning) {
    BootInRace(1.1);
    ASSERT_TRUE(Mgr().ClaimReward(1));
    EXPECT_FALSE(Mgr().IsCanClaimReward(2));
    EXPECT_TRUE(Mgr().HasActivity());
    // Ten days after its start the race goes, claimed or not.
    Away(double(Mgr().GetEndCountdown()) + 1);
    Play(1.5);
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_TRUE(Vo().rankVos.empty());
}

TEST_F(StageCompetition, TasksAndIslandsScoreAndTheRobotsMoveOnWithTime) {
    BootInRace(0.1);
    const int score = Mgr().GetSelfData()->score;
    Game::islandMgr->taskManager->Emit(TaskMgr::Event::TaskCompletedCountChange);
    EXPECT_EQ(Mgr().GetSelfData()->score, score + 1);
    Game::user->GotoNextStage();
    EXPECT_EQ(Mgr().GetSelfData()->score, score + 11);
    const int robots = RobotPoints();
    Away(2 * kHour);
    Play(45);  // the robots are counted every forty seconds
    EXPECT_GT(RobotPoints(), robots);
}

TEST_F(StageCompetition, APlaceBeyondEveryRowPaysTwoPremiumTickets) {
    UserVo record;
    record.stage = 4;
    Boot(record);
    const RewardData far = ActivityStageCompetitionMgr::GetRewardDataByRank(5000);
    EXPECT_EQ(far.propType, PropType::PremiumRecruitTicket);
    EXPECT_EQ(far.propNum, 2);
    EXPECT_EQ(ActivityStageCompetitionMgr::GetRewardDataByRank(1).propType, PropType::Diamond);
}

}  // namespace
