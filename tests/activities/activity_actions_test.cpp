/*
 * Holds the activities to three promises: what a player does in them outlasts a kill, a thing sold
 * costs its exact price, and a reward or product is given only when due and no more often than
 * allowed. Some tests hand a table of cases to a checker: record shapes the saved user, arrange
 * prepares the running game, act does the deed and reports whether it worked, and expectKept looks
 * for its traces. The others boot a record themselves and try refusals and grants in an order that
 * matters, since each grant changes what the next claim meets. The tables are built before any
 * case runs, so their lambdas look up managers through Game when called and hold no references to
 * them.
 */
#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/exchange/activity_exchange_mgr.h"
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
                 // Puts the start 1.1 days into the past, so that the race is more than a day old
                 // when the prize is claimed.
                 vo.activeTime -= int64_t(1.1 * double(Clock::kDay));
                 // The racers' times move with the start; left alone, they would not match the
                 // earlier start that Init works from next.
                 for (const auto& racer : vo.rankVos) racer->lastTime = vo.activeTime;
                 race.Init();
             },
         .act = [] { return Game::activityStageCompetitionMgr->ClaimReward(1).has_value(); },
         .expectKept =
             [] {
                 // The race itself must still be there, or the refusal below could come from
                 // having no race at all and would prove nothing about the claim.
                 EXPECT_TRUE(Game::activityStageCompetitionMgr->HasActivity());
                 EXPECT_FALSE(Game::activityStageCompetitionMgr->IsCanClaimReward(1));
             }},
        {.what = "the pass's bought experience",
         .record =
             [](UserVo& record) {
                 record.stage = ActivityTreasureMgr::UnLockStage;
                 // Exactly the price of the first purchase, entry 0, so that a single purchase
                 // brings the purse to 0.
                 record.diamond = ActivityTreasureMgr::buyExpCostArr[0];
             },
         .arrange = [] { Play(1.5); },
         .act = [] { return Game::activityTreasureMgr->GetActivityTreasure()->BuyExp(); },
         .expectKept =
             [] {
                 // Both halves of the purchase have to survive together: the count without the
                 // payment would be a free purchase, the payment without the count a lost one.
                 EXPECT_EQ(Game::user->ActivityTreasureVo().buyExpCount, 1);
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
    });
}

// The price is asked of the game and not written into the case, so the test follows a change in
// the cost tables.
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
    // Everything below counts from day 1: it is what makes day 2 the next day and day 7 still far
    // off.
    ASSERT_EQ(login.LoginDay(), 1);
    const auto reward = [&](int day, bool isAdv) {
        auto& days = login.SevenLoginDatas();
        // Days count from 1 and the list from 0, so day 7 is at(6). Only the first reward of the
        // chosen track is tried.
        return (isAdv ? days.at(day - 1)->GetAdvLoginRewardDatas()
                      : days.at(day - 1)->GetNormalLoginRewardDatas())
            .front();
    };
    const auto claim = [&](int day, bool isAdv) {
        // The day and track are copied, because claim's own parameters are gone by the time the
        // returned lambda runs; the reward helper outlives it and is taken by reference.
        return [&, day, isAdv] { return reward(day, isAdv)->ClaimReward(); };
    };
    ExpectRefused(claim(2, false), "the next day, not yet reached");
    ExpectRefused(claim(7, false), "the last day");
    // Today has been reached, so this refusal can only come from the track, and the two before it
    // only from the day, as the normal track needs no purchase.
    ExpectRefused(claim(1, true), "today's chest, not bought");
    ExpectAllowedTimes(1, claim(1, false));
    // From here the chest is bought, which leaves the day as the only bar: tomorrow's chest is
    // still refused, and today's opens once.
    login.BuyAdvReward();
    ExpectRefused(claim(2, true), "the next day's chest, bought but not reached");
    ExpectAllowedTimes(1, claim(1, true));
}

TEST_F(ActivityActions, EachTrackOrFundGoesToTheStoreOnceAndNotAgain) {
    const auto atIsland = [](int stage) {
        // Captured by value, since the argument of atIsland is gone when the checker calls this.
        return [stage](UserVo& record) { record.stage = stage; };
    };
    // The same limit of one serves all three products, so a second trip to the store for any of
    // them fails the test.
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
                 // The purchase reports through a callback; PaidInStore turns that into the plain
                 // result that act has to return.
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
    // Index 1 is the second level of the pass, as the rows are counted from 0.
    const ActivityTreasureRewardCfg& second = *pass.GetActivityTreasureRewardCfgByIndex(1);
    const auto claim = [&] {
        return pass.ClaimReward(second.id, second.level, false, true).has_value();
    };
    // The threshold is tried from both sides. If the level asked for 100, then 99 would be refused
    // and 100 would pay, once. The experience is written straight into the user's record, and the
    // pass already in hand is expected to see it without a new boot.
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
    // A copy, so the iterator found below stays valid whatever the manager does with its own list.
    const std::vector<int> chain = treasure.RewardIds();
    const auto open = [&](int box) {
        return [&, box] {
            return PaidInStore([&](auto onPaid) {
                // OpenBox passes its callback an argument that the store check has no use for, so
                // a small lambda drops it.
                treasure.OpenBox(&treasure, box, [onPaid](const auto&) { onPaid(); });
            });
        };
    };
    // Finds the first box in the chain that has to be bought. The refusal below rests on that box
    // not standing at the front.
    const auto bought = std::ranges::find_if(chain, [](int box) {
        return ActivityEndlessTreasureMgr::RewardRow(box)->collectType ==
               ActivityEndlessTreasureMgr::CollectBuy;
    });
    // Without this check, a chain that holds no such box would have its end iterator dereferenced
    // on the next line.
    ASSERT_NE(bought, chain.end());
    ExpectRefused(open(*bought), "a bought box behind the first");
    // Collect is a second way to a box, apart from OpenBox, and must keep to the front of the
    // chain as well.
    ExpectRefused([&] { return treasure.Collect(chain.at(1)) != nullptr; }, "the second box");
}

TEST_F(ActivityActions, ACardMasterTurnsOnlyTheCardsOfItsDeal) {
    UserVo record;
    record.stage = 6;
    record.diamond = 10'000;
    Boot(record);
    ActivityCardMasterMgr& master = *Game::activityCardMasterMgr;
    // Choosing comes before shuffling, and shuffling before turning; a failed choice ends the test
    // here, as the later steps would mean nothing.
    ASSERT_TRUE(master.Choose(3));
    master.ShuffleCard();
    const auto turn = [&](const std::string& id) {
        // The lambda keeps its own copy of the id and does not lean on the caller's string.
        return [&, id] { return master.TurnAndGrant(id).has_value(); };
    };
    ExpectRefused(turn("no such card"), "a card that the deal does not hold");
    // Taken from the deal after the shuffle, so the id is one that the deal really holds. It turns
    // once, and a second turn of the same card has to be refused.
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
    // Whatever its name says, SetAdCounter is used here to set the diamonds held: first one below
    // the price of ten spins, then exactly that price.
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
    // One short of the target must not pay, while the target itself must; the pair pins the
    // boundary exactly.
    task->DataVo()->progress = task->GetTarget() - 1;
    ExpectRefused(claim, "a step short");
    task->DataVo()->progress = task->GetTarget();
    EXPECT_TRUE(claim());
    // The paid claim has moved the line on, so the same call now meets the next step, whose
    // progress has not reached its target. A step paid twice would show up here.
    ExpectRefused(claim, "the next step not begun");
    // A line that does not exist has to come back as null and not as an exception.
    ExpectRefused([&] { return activity->ClaimStep(99) != nullptr; }, "no such line");
}

// Sets the stage alone and leaves the rest of the record at its defaults; a case that needs more
// calls this first and then adds to it.
std::function<void(UserVo&)> AtIsland(int stage) {
    return [stage](UserVo& record) { record.stage = stage; };
}

// Walks from the manager down on every call, so that act and expectKept each see the reward as it
// stands at that moment. It is the first reward of day 1 on the normal track.
ActivitySevenLoginRewardData& FirstDaysReward() {
    return *Game::activitySevenLoginMgr->SevenLoginDatas()
                .at(0)
                ->GetNormalLoginRewardDatas()
                .front();
}

/// The first task of a line of steps, done.
void Finish(const std::map<int, std::shared_ptr<Task>>& lines, int order) {
    // An order that is not among the lines makes at() throw, so a wrong number is noticed at once.
    // Only the progress is set; claiming is left to the case.
    const auto& task = lines.at(order);
    task->DataVo()->progress = task->GetTarget();
}

// What the player does in an activity is written by the record's beat within seconds, or at once;
// a change left to idle progress would wait for the minute and be undone by a kill before it.
TEST_F(ActivityActions, EveryPlayersActionOutlastsAKillSecondsLater) {
    using Payment = ActivityPrizeWheelMgr::Payment;
    ExpectEachKeptSecondsLater({
        {.what = "a beginner's step claimed",
         .record = AtIsland(6),
         .arrange = [] { Finish(Game::activityMgr->GetActivity("beginner1")->DictTasks(), 1); },
         .act = [] { return Game::activityMgr->GetActivity("beginner1")->ClaimStep(1) != nullptr; },
         .expectKept =
             [] {
                 const auto& step = Game::activityMgr->GetActivity("beginner1")->DictTasks().at(1);
                 // One step of the line has been claimed, so its progress along the line is 1.
                 EXPECT_EQ(step->DataVo()->taskLineProgress, 1);
             }},
        {.what = "the card master's card chosen",
         .record = AtIsland(ActivityCardMasterMgr::UnlockStage),
         .act = [] { return Game::activityCardMasterMgr->Choose(3); },
         .expectKept = [] { EXPECT_EQ(Game::activityCardMasterMgr->ChooseIndex(), 3); }},
        {.what = "the card master's deal shuffled",
         .record = AtIsland(ActivityCardMasterMgr::UnlockStage),
         .arrange = [] { ASSERT_TRUE(Game::activityCardMasterMgr->Choose(3)); },
         .act =
             [] {
                 Game::activityCardMasterMgr->ShuffleCard();
                 // The shuffle itself tells nothing here, so act always reports success; it is the
                 // status read in expectKept that shows whether the shuffle took and was kept.
                 return true;
             },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::activityCardMasterMgr->GetShowViewStatus(),
                           ActivityCardMasterMgr::ShowViewStatus::TurnCard);
             }},
        {.what = "the card master's deal begun again",
         .record =
             [](UserVo& record) {
                 AtIsland(ActivityCardMasterMgr::UnlockStage)(record);
                 // Plenty of diamonds, so that a want of them cannot be what stops a step of this
                 // case.
                 record.diamond = 10'000;
             },
         .arrange =
             [] {
                 ActivityCardMasterMgr& master = *Game::activityCardMasterMgr;
                 // A failed ASSERT returns only from this lambda, which therefore has to return
                 // void; it marks the test as failed but does not leave it.
                 ASSERT_TRUE(master.Choose(3));
                 master.ShuffleCard();
                 // With a card already turned, the reset has a deal in progress to throw away, and
                 // not a fresh one that would look the same afterwards.
                 ASSERT_TRUE(master.TurnAndGrant(master.RewardDatas().at(0).GetDataCfg().id));
             },
         .act =
             [] {
                 Game::activityCardMasterMgr->Reset();
                 return true;
             },
         .expectKept =
             [] {
                 // The case above ends in TurnCard after its shuffle, so ChooseCard here can only
                 // come from the reset having been kept.
                 EXPECT_EQ(Game::activityCardMasterMgr->GetShowViewStatus(),
                           ActivityCardMasterMgr::ShowViewStatus::ChooseCard);
             }},
        {.what = "the prize wheel's captain chosen",
         .record = AtIsland(8),
         .act =
             [] {
                 Game::activityPrizeWheelMgr->SetChooseIndex(1);
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Game::activityPrizeWheelMgr->ChooseIndex(), 1); }},
        {.what = "a spin of the prize wheel for a ticket",
         .record = AtIsland(8),
         .arrange =
             [] {
                 Game::activityPrizeWheelMgr->SetChooseIndex(1);
                 // Exactly one ticket, so that the spin leaves 0 and any other count betrays a
                 // lost or repeated payment.
                 Game::activityPrizeWheelMgr->AddTicket(1);
             },
         .act = [] { return Game::activityPrizeWheelMgr->SpinOne(Payment::Ticket).has_value(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::activityPrizeWheelMgr->GetTicketCount(), 0);
                 // The payment and what it bought are checked together: the ticket gone and the
                 // spin counted once.
                 EXPECT_EQ(Game::activityPrizeWheelMgr->GetLuckyCount(), 1);
             }},
        {.what = "an exchange's task claimed",
         .record = AtIsland(14),
         .arrange =
             [] {
                 ActivityExchangeMgr& exchange = *Game::activityExchangeMgr;
                 // Line numbers of the exchange are not assumed: a map is ordered by key, so
                 // begin() names the lowest one, and arrange and act arrive at the same task.
                 Finish(exchange.DictTasks(), exchange.DictTasks().begin()->first);
             },
         .act =
             [] {
                 ActivityExchangeMgr& exchange = *Game::activityExchangeMgr;
                 return exchange.ClaimTask(exchange.DictTasks().begin()->first) != nullptr;
             },
         .expectKept = [] { EXPECT_GT(Game::activityExchangeMgr->TicketCount(), 0); }},
        {.what = "an exchange's good for tickets",
         .record =
             [](UserVo& record) {
                 record.stage = 14;
                 record.activityExchangeVo.ticketCount = 10'000;
             },
         .act = [] { return Game::activityExchangeMgr->ShopDatas().at(0).BuyWithTickets(); },
         .expectKept =
             [] {
                 ActivityExchangeMgr& exchange = *Game::activityExchangeMgr;
                 // The price is read from the good's own row: at a price of 300, for example,
                 // 9'700 tickets would have to remain. A purchase that was lost would show the
                 // full 10'000.
                 EXPECT_EQ(exchange.TicketCount(),
                           10'000 - exchange.ShopDatas().at(0).DataCfg().price);
             }},
        {.what = "a free box of the endless treasure that pays a prop",
         .record = AtIsland(6),
         .arrange =
             [] {
                 // On to the second round's free box, which pays no diamonds.
                 std::vector<int>& boxes = Game::user->ActivityEndlessTreasureVo().rewardIds;
                 // Three boxes are taken off here and one more is opened by act, which leaves the
                 // 20 that expectKept counts. A chain of another length in the tables would change
                 // that number.
                 boxes.erase(boxes.begin(), boxes.begin() + 3);
                 const auto* box = ActivityEndlessTreasureMgr::RewardRow(boxes.front());
                 // These two checks guard the choice of box: if the tables change so that this one
                 // pays diamonds or has to be bought, the case stops here and does not quietly
                 // test something else.
                 ASSERT_EQ(box->rewardDiamon, 0);
                 ASSERT_EQ(box->collectType, ActivityEndlessTreasureMgr::CollectFree);
             },
         .act =
             [] {
                 ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
                 return treasure.OpenBox(&treasure, treasure.RewardIds().front());
             },
         .expectKept =
             [] { EXPECT_EQ(Game::activityEndlessTreasureMgr->RewardIds().size(), 20u); }},
        {.what = "a day's reward of the seven-day login",
         .record = AtIsland(ActivitySevenLoginMgr::UnlockLimitLevel),
         .arrange = [] { Play(1.5); },
         .act = [] { return FirstDaysReward().ClaimReward(); },
         .expectKept =
             [] { EXPECT_EQ(FirstDaysReward().GetRewardStatus(), RewardState::Collected); }},
        {.what = "a level of the treasure pass",
         .record = AtIsland(ActivityTreasureMgr::UnLockStage),
         .arrange =
             [] {
                 Play(1.5);
                 ActivityTreasure& pass = *Game::activityTreasureMgr->GetActivityTreasure();
                 // Exactly what the first level, index 0, asks for, so the claim is just within
                 // reach.
                 Game::user->ActivityTreasureVo().exp =
                     pass.GetActivityTreasureRewardCfgByIndex(0)->exp;
             },
         .act =
             [] {
                 ActivityTreasure& pass = *Game::activityTreasureMgr->GetActivityTreasure();
                 const ActivityTreasureRewardCfg& first =
                     *pass.GetActivityTreasureRewardCfgByIndex(0);
                 return pass.ClaimReward(first.id, first.level, false, true).has_value();
             },
         .expectKept =
             [] {
                 ActivityTreasure& pass = *Game::activityTreasureMgr->GetActivityTreasure();
                 const ActivityTreasureRewardCfg& first =
                     *pass.GetActivityTreasureRewardCfgByIndex(0);
                 // The claim is kept if it cannot be made again, so the proof is to try the same
                 // claim once more with the same arguments and be refused.
                 EXPECT_FALSE(pass.ClaimReward(first.id, first.level, false, true));
             }},
    });
}

}  // namespace
