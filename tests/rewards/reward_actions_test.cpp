/*
 * Tests the limits of draws, shards and score boxes: each action must be refused just short of its
 * price, time or score, and allowed exactly at it. BootWith sets the stage and diamonds that put a
 * test next to such a limit. The action is then passed as a callback to ExpectRefused or
 * ExpectAllowedTimes, and its return value says whether it went through. Two tests hand whole
 * cases to helpers that cover a kill or a waiting time.
 */
#include "base/clock.h"
#include "base/log.h"
#include "cards/cards_mgr.h"
#include "config/recruit_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/prop_use.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "support/checked_actions.h"

namespace {

struct DrawActions : CheckedActions {
    void BootWith(int stage, int diamonds) {
        UserVo record;
        record.stage = stage;
        record.diamond = diamonds;
        Boot(record);
    }
};

TEST_F(DrawActions, MythDrawsAreSoldForTheirPriceAndNotADiamondLess) {
    BootWith(RecruitMythMgr::UnLockStage, RecruitMythMgr::PriceOf(10) - 1);
    RecruitMythMgr& myth = *Game::recruitMythMgr;
    ExpectRefused([&] { return !myth.BuyDraws(10).empty(); }, "a diamond short of ten");
    // The one missing diamond makes the balance equal to the price, so it must end at 0.
    Game::user->AddDiamond(1, "test");
    EXPECT_EQ(myth.BuyDraws(10).size(), 10u);
    EXPECT_EQ(Game::user->Data().diamond, 0);

    Game::user->AddDiamond(RecruitMythMgr::PriceOf(1), "test");
    // The balance covers one draw, so the first try succeeds and a repeat has nothing left to pay
    // with.
    ExpectAllowedTimes(1, [&] { return !myth.BuyDraws(1).empty(); });

    // Paid up again first, so that the missing group is the only reason left for a refusal.
    Game::user->AddDiamond(RecruitMythMgr::PriceOf(1), "test");
    myth.CurSelectGroup = -1;
    ExpectRefused([&] { return !myth.BuyDraws(1).empty(); }, "a group that draws nothing");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(DrawActions, MythDrawsWaitForTheirIsland) {
    // The diamonds would pay for ten draws, so both refusals can come only from the stage.
    BootWith(RecruitMythMgr::UnLockStage - 1, RecruitMythMgr::PriceOf(10));
    RecruitMythMgr& myth = *Game::recruitMythMgr;
    ExpectRefused([&] { return !myth.BuyDraws(1).empty(); }, "an island before the pool's");
    ExpectRefused([&] { return !myth.BuyDraws(10).empty(); }, "ten, an island before");
}

TEST_F(DrawActions, MythDrawsAreKeptThroughAKillStraightAfterThem) {
    const int price = RecruitMythMgr::PriceOf(1);
    ExpectEachKept({
        {.what = "a myth draw",
         .record =
             [price](UserVo& record) {
                 record.stage = RecruitMythMgr::UnLockStage;
                 record.diamond = price;
             },
         .act = [] { return !Game::recruitMythMgr->BuyDraws(1).empty(); },
         .expectKept = [] { EXPECT_EQ(Game::user->Data().diamond, 0); }},
    });
}

TEST_F(DrawActions, FreeDrawsComeOneAWaitApartUpToTheDaysLastAndAgainTheNextDay) {
    BootWith(RecruitMgr::FreeRecruitUnlockStage + 1, 0);
    Recruit& free = *Game::recruitMgr->GetRecruitByType(RecruitType::Free);
    const int wait = free.GetDataCfg().freeInterval;
    ASSERT_TRUE(free.DrawForFree());
    // With a wait of 600 seconds the clock stands at 599 here. The loop adds the last second
    // before each draw and then moves on 599 again, so every draw comes at the earliest moment
    // allowed.
    Clock::Advance(wait - 1);
    ExpectRefused([&] { return free.DrawForFree(); }, "a second before the wait is over");
    for (int draw = 2; draw <= RecruitMgr::FreeRecruitPreDayCount; ++draw) {
        Clock::Advance(1);
        EXPECT_TRUE(free.DrawForFree()) << "draw " << draw << " of the day";
        Clock::Advance(wait - 1);
    }
    // Completes the last wait, which leaves the daily limit as the only ground for the refusal.
    Clock::Advance(1);
    ExpectRefused([&] { return free.DrawForFree(); }, "one beyond the day's");
    Away(Clock::kDay);
    // Gives the once-a-second check time to notice the new day before the next draw.
    Play(1.1);
    EXPECT_TRUE(free.DrawForFree()) << "the next day's first";
}

TEST_F(DrawActions, TheDaysFreeDrawsComeBackOnceItsMidnightHasPassedAndNotASecondSooner) {
    const auto tavernsFree = [] { return Game::recruitMgr->GetRecruitByType(RecruitType::Free); };
    ExpectEachDueAtItsTime({
        {.what = "the day's last free draw",
         .record = [](UserVo& record) { record.stage = RecruitMgr::FreeRecruitUnlockStage + 1; },
         .arrange =
             [=] {
                 // Takes all draws of the day but one and sits out the wait after each, so that
                 // the last one is ready when this returns.
                 for (int draw = 1; draw < RecruitMgr::FreeRecruitPreDayCount; ++draw) {
                     ASSERT_TRUE(tavernsFree()->DrawForFree()) << "draw " << draw;
                     Clock::Advance(tavernsFree()->GetDataCfg().freeInterval);
                 }
             },
         // The tavern's day turns on the first second after midnight.
         .wait =
             [] {
                 // 100 seconds before midnight this gives 101.
                 return Tools::GetDailyResetTimeInSeconds() + 1 - Tools::GetSystemTimeInSeconds();
             },
         .act =
             [=] {
                 // The new day is found on the second's beat, which comes before any tap.
                 Game::recruitMgr->TickPerSecond();
                 return tavernsFree()->DrawForFree();
             }},
    });
}

TEST_F(DrawActions, ShardsBecomeOnlyTheCaptainsTheyMayAndOnlyWhenWhole) {
    BootWith(7, 0);
    const int captainS = PropUse::UniversalShardChoices().front();
    const int captainA = Game::cardsMgr()
                             ->GetAllCard(Quality::A, Contry::None, ManagerType::None, false)
                             .front()
                             ->GetId();
    BagProp& universal = *Game::bagMgr->AddBagProp(PropType::UniversalCardShard, 1);
    const int whole = PropUse::Unit(universal);
    // One shard short at first, then exactly enough for one captain. The refused tries must spend
    // nothing, or the allowed one further down would fail.
    universal.SetCount(whole - 1);
    const auto isUsed = [](const PropUse::Outcome& outcome) { return outcome.refusal.empty(); };
    ExpectRefused([&] { return isUsed(PropUse::UseUniversalShards(captainS, 1)); },
                  "a shard short of a captain");
    universal.SetCount(whole);
    ExpectRefused([&] { return isUsed(PropUse::UseUniversalShards(captainA, 1)); },
                  "a captain below S");
    // Asks for two captains with shards for one. The first call gives the one and counts as used;
    // the second finds nothing left.
    ExpectAllowedTimes(1, [&] { return isUsed(PropUse::UseUniversalShards(captainS, 2)); });

    BagProp& shardsA = *Game::bagMgr->AddBagProp(PropType::CardShard, 5, captainA);
    ExpectRefused([&] { return isUsed(PropUse::Salvage(shardsA, 5)); }, "an A captain's shards");
    BagProp& shardsS = *Game::bagMgr->AddBagProp(PropType::CardShard, 5, captainS);
    ExpectRefused([&] { return isUsed(PropUse::Salvage(shardsS, 0)); }, "no shard");
    // Asks for nine of the five held: all five go and the call still succeeds.
    EXPECT_TRUE(isUsed(PropUse::Salvage(shardsS, 9)));
    EXPECT_EQ(shardsS.Count(), 0) << "no more than are held";
    ExpectRefused([&] { return isUsed(PropUse::Salvage(shardsS, 1)); }, "none left");
}

TEST_F(DrawActions, ADrawScoresBoxOpensAtItsExactScoreOnce) {
    BootWith(RecruitAccumMgr::UnlockStage, 0);
    RecruitAccum& boxes = Game::recruitAccumMgr->GetRecruitAccum();
    const int second = boxes.GetRecruitAccumDatas().at(1).score;
    // Brings the score to one point below the second box whatever it was before. If that box needs
    // 50 and the score is 0, this adds 49.
    boxes.AddScore(second - 1 - boxes.GetCurScore());
    ExpectRefused([&] { return boxes.Collect(1); }, "a point short");
    boxes.AddScore(1);
    ExpectAllowedTimes(1, [&] { return boxes.Collect(1); });
    ExpectRefused([&] { return boxes.Collect(-1); }, "before the first box");
    // Indices start at 0, so the number of boxes is the first index past the end.
    ExpectRefused([&] { return boxes.Collect(int(boxes.GetRecruitAccumDatas().size())); },
                  "beyond the last box");
}

}  // namespace
