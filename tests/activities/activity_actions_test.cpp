#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/clock.h"
#include "islands/task/task.h"
#include "shell/game.h"
#include "shell/user.h"
#include "support/checked_actions.h"

namespace {

using ActivityActions = CheckedActions;

TEST_F(ActivityActions, ARacesPrizeAndThePassesBoughtExperienceOutlastAKillStraightAfter) {
    ExpectEachKept({
        {.what = "the first heat's prize",
         .record = [](UserVo& record) { record.stage = 4; },
         .arrange =
             [] {
                 ActivityStageCompetitionMgr& race = *Game::activityStageCompetitionMgr;
                 race.StartActivity();
                 StageCompetitionVo& vo = Game::user->StageCompetitionVo();
                 vo.activeTime -= int64_t(1.1 * double(Clock::kDay));
                 for (const auto& racer : vo.rankVos) racer->lastTime = vo.activeTime;
                 race.Init();
             },
         .act = [] { return Game::activityStageCompetitionMgr->ClaimReward(1).has_value(); },
         .expectKept =
             [] {
                 EXPECT_TRUE(Game::activityStageCompetitionMgr->HasActivity());
                 EXPECT_FALSE(Game::activityStageCompetitionMgr->IsCanClaimReward(1));
             }},
        {.what = "the pass's bought experience",
         .record =
             [](UserVo& record) {
                 record.stage = ActivityTreasureMgr::UnLockStage;
                 record.diamond = ActivityTreasureMgr::buyExpCostArr[0];
             },
         .arrange = [] { Play(1.5); },
         .act = [] { return Game::activityTreasureMgr->GetActivityTreasure()->BuyExp(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::user->ActivityTreasureVo().buyExpCount, 1);
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
    });
}

TEST_F(ActivityActions, ADayOfTheSevenDayLoginIsSoldForItsDiamondsAndNotOneLess) {
    ExpectEachSoldForItsPrice({
        {.what = "a day of the seven-day login",
         .record = [](UserVo& record) { record.stage = 6; },
         .arrange = [] { Play(1.5); },
         .price = [] { return Game::activitySevenLoginMgr->GetDayDiamondCost(); },
         .act = [] { return Game::activitySevenLoginMgr->PayForLoginDay(); }},
    });
}

TEST_F(ActivityActions, ASevenDayLoginRewardIsClaimedOnceAndOnlyOnceItsDayAndTrackAreOpen) {
    UserVo record;
    record.stage = ActivitySevenLoginMgr::UnlockLimitLevel;
    Boot(record);
    Play(1.5);
    ActivitySevenLoginMgr& login = *Game::activitySevenLoginMgr;
    ASSERT_EQ(login.LoginDay(), 1);
    const auto reward = [&](int day, bool isAdv) {
        auto& days = login.SevenLoginDatas();
        return (isAdv ? days.at(day - 1)->GetAdvLoginRewardDatas()
                      : days.at(day - 1)->GetNormalLoginRewardDatas())
            .front();
    };
    const auto claim = [&](int day, bool isAdv) {
        return [&, day, isAdv] { return reward(day, isAdv)->ClaimReward(); };
    };
    ExpectRefused(claim(2, false), "the next day, not yet reached");
    ExpectRefused(claim(7, false), "the last day");
    ExpectRefused(claim(1, true), "today's chest, not bought");
    ExpectAllowedTimes(1, claim(1, false));
    login.BuyAdvReward();
    ExpectRefused(claim(2, true), "the next day's chest, bought but not reached");
    ExpectAllowedTimes(1, claim(1, true));
}

TEST_F(ActivityActions, ABeginnersStepIsPaidOnceWhenFinishedAndNotBefore) {
    UserVo record;
    record.stage = 6;
    Boot(record);
    const auto activity = Game::activityMgr->GetActivity("beginner1");
    ASSERT_NE(activity, nullptr);
    const auto task = activity->DictTasks().at(1);
    const auto claim = [&] { return activity->ClaimStep(1) != nullptr; };
    task->DataVo()->progress = task->GetTarget() - 1;
    ExpectRefused(claim, "a step short");
    task->DataVo()->progress = task->GetTarget();
    EXPECT_TRUE(claim());
    ExpectRefused(claim, "the next step not begun");
    ExpectRefused([&] { return activity->ClaimStep(99) != nullptr; }, "no such line");
}

}  // namespace
