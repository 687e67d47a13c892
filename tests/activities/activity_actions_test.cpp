#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/clock.h"
#include "config/activity_tables.h"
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

TEST_F(ActivityActions, EachTrackOrFundGoesToTheStoreOnceAndNotAgain) {
    const auto atIsland = [](int stage) {
        return [stage](UserVo& record) { record.stage = stage; };
    };
    const auto once = [] { return 1; };
    ExpectEachAllowedTimes({
        {.what = "the growth fund",
         .record = atIsland(5),
         .arrange = [] { Game::grouthDiamonMgr->CheckActiveStart(5, 5, false); },
         .allowed = once,
         .act =
             [] { return PaidInStore([](auto onPaid) { Game::grouthDiamonMgr->Buy(onPaid); }); }},
        {.what = "the seven-day login's chest",
         .record = atIsland(ActivitySevenLoginMgr::UnlockLimitLevel),
         .arrange = [] { Play(1.5); },
         .allowed = once,
         .act =
             [] {
                 return PaidInStore(
                     [](auto onPaid) { Game::activitySevenLoginMgr->PurchaseAdv(onPaid); });
             }},
        {.what = "the treasure pass's advanced track",
         .record = atIsland(ActivityTreasureMgr::UnLockStage),
         .arrange = [] { Play(1.5); },
         .allowed = once,
         .act =
             [] {
                 return PaidInStore(
                     [](auto onPaid) { Game::activityTreasureMgr->PurchaseAdv(onPaid); });
             }},
    });
}

TEST_F(ActivityActions, APassLevelIsClaimedFromItsExperienceExactlyAndOnce) {
    UserVo record;
    record.stage = ActivityTreasureMgr::UnLockStage;
    Boot(record);
    Play(1.5);
    ActivityTreasure& pass = *Game::activityTreasureMgr->GetActivityTreasure();
    const ActivityTreasureRewardCfg& second = *pass.GetActivityTreasureRewardCfgByIndex(1);
    const auto claim = [&] {
        return pass.ClaimReward(second.id, second.level, false, true).has_value();
    };
    Game::user->ActivityTreasureVo().exp = second.exp - 1;
    ExpectRefused(claim, "a point of experience short");
    Game::user->ActivityTreasureVo().exp = second.exp;
    ExpectAllowedTimes(1, claim);
}

TEST_F(ActivityActions, AnEndlessTreasuresBoxOpensOnlyAtTheFrontOfTheChain) {
    UserVo record;
    record.stage = 6;
    Boot(record);
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    ASSERT_TRUE(treasure.IsActive());
    const std::vector<int> chain = treasure.RewardIds();
    const auto open = [&](int box) {
        return [&, box] {
            return PaidInStore([&](auto onPaid) {
                treasure.OpenBox(&treasure, box, [onPaid](const auto&) { onPaid(); });
            });
        };
    };
    const auto bought = std::ranges::find_if(chain, [](int box) {
        return ActivityEndlessTreasureMgr::RewardRow(box)->collectType ==
               ActivityEndlessTreasureMgr::CollectBuy;
    });
    ASSERT_NE(bought, chain.end());
    ExpectRefused(open(*bought), "a bought box behind the first");
    ExpectRefused([&] { return treasure.Collect(chain.at(1)) != nullptr; }, "the second box");
}

TEST_F(ActivityActions, ACardMasterTurnsOnlyTheCardsOfItsDeal) {
    UserVo record;
    record.stage = 6;
    record.diamond = 10'000;
    Boot(record);
    ActivityCardMasterMgr& master = *Game::activityCardMasterMgr;
    ASSERT_TRUE(master.Choose(3));
    master.ShuffleCard();
    const auto turn = [&](const std::string& id) {
        return [&, id] { return master.TurnAndGrant(id).has_value(); };
    };
    ExpectRefused(turn("no such card"), "a card that the deal does not hold");
    const std::string first = master.RewardDatas().front().GetDataCfg().id;
    ExpectAllowedTimes(1, turn(first));
}

TEST_F(ActivityActions, APrizeWheelsSpinIsSoldForItsDiamondsAndNotOneLess) {
    ExpectEachSoldForItsPrice({
        {.what = "one spin",
         .record = [](UserVo& record) { record.stage = 8; },
         .arrange = [] { Game::activityPrizeWheelMgr->SetChooseIndex(1); },
         .price = [] { return Game::activityPrizeWheelMgr->GetCostDiamondOne(); },
         .act =
             [] {
                 using Payment = ActivityPrizeWheelMgr::Payment;
                 return Game::activityPrizeWheelMgr->SpinOne(Payment::Diamond).has_value();
             }},
    });
}

// Ten spins may draw diamonds, so they are held to their price only from below.
TEST_F(ActivityActions, APrizeWheelsTenSpinsAreRefusedADiamondShort) {
    UserVo record;
    record.stage = 8;
    Boot(record);
    ActivityPrizeWheelMgr& wheel = *Game::activityPrizeWheelMgr;
    wheel.SetChooseIndex(1);
    Game::user->SetAdCounter(wheel.GetCostDiamondTen() - 1);
    ExpectRefused([&] { return wheel.SpinTen().has_value(); }, "a diamond short");
    Game::user->SetAdCounter(wheel.GetCostDiamondTen());
    EXPECT_TRUE(wheel.SpinTen());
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
