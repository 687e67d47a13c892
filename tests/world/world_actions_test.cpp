/*
 * Checks that the player's trade orders, surprise gifts and new world progress are kept when the
 * game is killed, refused when they are not on offer, and on offer again once the day turns. Most
 * tests hand the CheckedActions fixture a table of cases: a record to start from, an optional step
 * to arrange things, the act, and what must hold afterwards. An act returns whether the game
 * accepted it, and the lambdas reach the managers through Game when they run, not when the table
 * is built. The remaining tests boot a record themselves and try the same action under changing
 * conditions.
 */
#include <algorithm>

#include "base/clock.h"
#include "cards/cards_mgr.h"
#include "config/card_tables.h"
#include "config/world_tables.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/time_counter_vo.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "support/checked_actions.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade.h"
#include "world/trade/trade_mgr.h"
#include "world/trade/trade_vo.h"

namespace {

using enum SupriseRewardType;

using WorldActions = CheckedActions;

// The diamond cases start with exactly the price, so a balance of 0 together with one use fewer
// left shows that both the charge and the purchase were kept. Either one kept without the other
// fails the case.
TEST_F(WorldActions, GiftsAndExtraOrdersOutlastAKillStraightAfter) {
    // The inner lambda copies the stage and the diamonds, since it runs after this call has
    // returned and its parameters are gone.
    const auto atStage = [](int stage, int diamonds) {
        return [=](UserVo& record) {
            record.stage = stage;
            record.diamond = diamonds;
        };
    };
    ExpectEachKept({
        {.what = "an extra order for diamonds",
         .record = atStage(TradeMgr::AddMoreUnLockLevel, TradeMgr::AddMoreSpendDiamond),
         .act = [] { return Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::tradeMgr->GetRemainExtraCount(), TradeMgr::DailyExtraCount - 1);
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
        {.what = "a box for diamonds",
         .record = atStage(SupriseRewardMgr::UnLockStage, 10),
         .arrange = [] { Game::supriseRewardMgr->SendOut(Rum); },
         .act =
             [] {
                 SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
                 // Dereferencing the reward data relies on the arrange step having sent out the
                 // Rum gift; the result then tells whether the claim was granted.
                 return surprise.ClaimBox(*surprise.GetRewardData(), Rum, true).has_value();
             },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::supriseRewardMgr->GetRemainingCount(Rum),
                           SupriseRewardMgr::RumLimit - 1);
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
        {.what = "a carriage after its advert",
         .record = atStage(SupriseRewardMgr::UnLockStage, 0),
         .arrange = [] { Game::supriseRewardMgr->SendOut(Coins); },
         .act = [] { return Game::supriseRewardMgr->ClaimCarriage(true).has_value(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::supriseRewardMgr->GetRemainingCount(Coins),
                           SupriseRewardMgr::CoinsLimit - 1);
             }},
    });
}

TEST_F(WorldActions, AnExtraOrderIsChargedOnlyOnceItIsMade) {
    UserVo record;
    record.stage = TradeMgr::AddMoreUnLockLevel;
    // One price more than a full day of orders costs. With a limit of 6 that is 7 prices, so
    // running out of diamonds can't be mistaken for reaching the limit.
    record.diamond = (TradeMgr::DailyExtraCount + 1) * TradeMgr::AddMoreSpendDiamond;
    Boot(record);
    TradeMgr& trade = *Game::tradeMgr;
    // Makes a purchase to be run later. The payment is copied because the returned lambda outlives
    // this call, while the manager is only referred to.
    const auto buy = [&](TradeMgr::ExtraPayment payment) {
        return [&trade, payment] { return trade.BuyExtraTrade(payment); };
    };
    auto& ranks = TradeRankCfgMgr::Instance();
    // The rows must be copied before the table is cleared, as they are put back below. The table
    // is shared through Instance(), so the single row added here would otherwise stay in place for
    // whatever runs next in this process.
    const std::deque<TradeRankCfg> table = ranks.Dict();
    ranks.Clear();
    ranks.Add({.ID = 1, .condition = {0, 0}});
    ExpectRefused(buy(TradeMgr::ExtraPayment::Diamonds), "a rank that offers no order to make");
    ExpectRefused(buy(TradeMgr::ExtraPayment::Advert), "nor one for an advert");
    // Neither refusal may use up one of the day's orders. That neither took diamonds shows further
    // down, in the final balance.
    EXPECT_EQ(trade.GetRemainExtraCount(), TradeMgr::DailyExtraCount);

    // Clearing again drops the makeshift rank, so that it does not stand beside the real rows.
    ranks.Clear();
    for (const TradeRankCfg& row : table) ranks.Add(row);
    // With the diamonds for a seventh, the day's limit alone refuses it.
    ExpectAllowedTimes(TradeMgr::DailyExtraCount, buy(TradeMgr::ExtraPayment::Diamonds));
    // Of 7 prices, 6 orders leave 1. Had the earlier refusal for diamonds been charged, nothing
    // would be left here.
    EXPECT_EQ(Game::user->Data().diamond, TradeMgr::AddMoreSpendDiamond);
}

// Walks one manager through no gift, a gift of the wrong kind and a carriage, in that order. Each
// step builds on the state the last one left.
TEST_F(WorldActions, ACarriageIsClaimedOnlyWhileOneIsOut) {
    UserVo record;
    record.stage = SupriseRewardMgr::UnLockStage;
    Boot(record);
    SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
    const auto claim = [&] { return surprise.ClaimCarriage(true).has_value(); };
    ExpectRefused(claim, "no gift out");
    surprise.SendOut(Rum);
    ExpectRefused(claim, "a box out, not a carriage");
    EXPECT_TRUE(surprise.IsCanShowSupriseReward()) << "the box stays out";
    // The box is still out after the refused claim, so it is put away before the carriage is sent.
    surprise.HideSupriseReward();
    surprise.SendOut(Coins);
    // Stops the test here if the carriage did not come out, so that the claim below is not blamed
    // for it.
    ASSERT_EQ(surprise.GetSupriseRewardType(), Coins);
    ExpectAllowedTimes(1, claim);
    // Just one use is gone, so the refused claims did not count against the day's limit.
    EXPECT_EQ(surprise.GetRemainingCount(Coins), SupriseRewardMgr::CoinsLimit - 1);
}

constexpr int kFirstNewWorld = NewWorldMgr::StartNewWorldStageId;

// Looks the stage up afresh on every call, so a check made after the game is loaded again does not
// hold on to an earlier stage. The result is dereferenced at once, so the tables must contain this
// id.
NewWorldStage& FirstNewWorld() {
    return *Game::newWorldMgr->GetNewWorldStageById(kFirstNewWorld);
}

void OnTheFirstNewWorld() {
    Game::newWorldMgr->SetCurNewWorldStage(Game::newWorldMgr->GetNewWorldStageById(kFirstNewWorld));
}

/// Captains of every kind for an order's crew.
void HireCrews() {
    for (const CardCfg& row : CardCfgMgr::Instance().Dict()) {
        if (row.quality < 5 && row.ID <= ConstDefine::MaxCardId)
            Game::cardsMgr()->AddCard(row.ID, 1);
    }
}

// Sends out the first free order and returns it, so that the caller can follow its countdown and
// status. It returns null when no order is free, when no crew can be chosen for it, or when
// Dispatch refuses; after a failure it does not go on to the next free order. HireCrews should run
// first, to give AutoSelectCards captains to choose from.
std::shared_ptr<Trade> FirstOrderSentOut() {
    for (const auto& order : Game::tradeMgr->GetShowTrades()) {
        if (order->GetStatus() != TradeStatus::Free) continue;
        if (order->AutoSelectCards().empty() || !order->Dispatch()) return nullptr;
        return order;
    }
    return nullptr;
}

// Reads the user's record rather than the manager's orders, so it tests what was stored.
bool IsAnOrderOut() {
    return std::ranges::any_of(Game::user->TradeVo().cellVos, [](const auto& order) {
        return order->status == TradeStatus::Working;
    });
}

// What the player does in the wider world is written by the record's beat within seconds, or at
// once; a change left to idle progress would wait for the minute and be undone by a kill before.
TEST_F(WorldActions, EveryPlayersActionOutlastsAKillSecondsLater) {
    const auto atStage = [](int stage) { return [=](UserVo& record) { record.stage = stage; }; };
    ExpectEachKeptSecondsLater({
        {.what = "a talent of the new world chosen",
         .record = atStage(15),
         .arrange =
             [] {
                 OnTheFirstNewWorld();
                 FirstNewWorld().AddTalentPoint(1);
                 // Fixes the starting level, so that the 1 expected later can only come from the
                 // act. A fatal assertion needs a function that returns void, as the arrange steps
                 // do.
                 ASSERT_EQ(FirstNewWorld().GetDataStageVo()->talentLevel, 0);
             },
         .act =
             [] {
                 NewWorldTalent& talent = *FirstNewWorld().GetDataStageVo()->talents.at(0);
                 Game::newWorldMgr->UpgradeTalent(talent, talent.talentId1);
                 // The result of the upgrade is not looked at here; the act reports true and
                 // leaves the verdict to expectKept.
                 return true;
             },
         .expectKept =
             [] {
                 const NewWorldStageVo& stage = *FirstNewWorld().GetDataStageVo();
                 EXPECT_EQ(stage.talentLevel, 1);
                 EXPECT_EQ(stage.talents.at(0)->selectTalentId, stage.talents.at(0)->talentId1);
             }},
        {.what = "the next stage of the new world opened",
         .record = atStage(16),
         .arrange = OnTheFirstNewWorld,
         .act =
             [] {
                 Game::newWorldMgr->NextToStage();
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Game::user->NewWorldVo().curStage, kFirstNewWorld + 1); }},
        {.what = "a finished stage of the new world claimed",
         .record = atStage(15),
         .arrange =
             [] {
                 OnTheFirstNewWorld();
                 Game::newWorldMgr->AddTaskReward(RewardData(PropType::NormalRecruitTicket, 1));
                 FirstNewWorld().StageEnd();
                 // The claim has to start from a finished stage. Without this check, a stage that
                 // never ended would show up only as a puzzling failure after the claim.
                 ASSERT_EQ(FirstNewWorld().GetState(), NewWorldStageState::Finished);
             },
         .act =
             [] {
                 FirstNewWorld().ClaimRewards();
                 return true;
             },
         .expectKept =
             [] { EXPECT_EQ(FirstNewWorld().GetState(), NewWorldStageState::ClaimRewared); }},
        {.what = "an order sent out",
         .record = atStage(TradeMgr::UnLockStage),
         .arrange = HireCrews,
         .act = [] { return FirstOrderSentOut() != nullptr; },
         .expectKept = [] { EXPECT_TRUE(IsAnOrderOut()); }},
        {.what = "an order's goods claimed",
         .record = atStage(TradeMgr::UnLockStage),
         .arrange =
             [] {
                 HireCrews();
                 const std::shared_ptr<Trade> order = FirstOrderSentOut();
                 ASSERT_TRUE(order);
                 // Goes one second past the end: an order with 600 seconds left moves the clock by
                 // 601. Playing for a little over a second then gives the game time to notice and
                 // mark the order done.
                 Clock::Advance(order->CountDonw() + 1);
                 Play(1.1);
                 ASSERT_EQ(order->GetStatus(), TradeStatus::Done);
             },
         .act =
             [] {
                 // Searches for the finished order again instead of keeping the pointer from the
                 // arrange step. If none is done the act returns false, so the case can't pass
                 // without a claim.
                 for (const auto& order : Game::tradeMgr->GetShowTrades()) {
                     if (order->GetStatus() == TradeStatus::Done) return order->ClaimReward();
                 }
                 return false;
             },
         .expectKept = [] { EXPECT_EQ(Game::user->TradeVo().completedCount, 1); }},
        {.what = "an extra order after its advert",
         .record = atStage(TradeMgr::AddMoreUnLockLevel),
         .act = [] { return Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Advert); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::tradeMgr->GetRemainExtraCount(), TradeMgr::DailyExtraCount - 1);
             }},
        {.what = "a carriage's coins collected with a tap",
         .record = atStage(SupriseRewardMgr::UnLockStage),
         .arrange = [] { Game::supriseRewardMgr->SendOut(Coins); },
         .act =
             [] {
                 Game::supriseRewardMgr->CollectCarriageRewards();
                 return true;
             },
         .expectKept =
             [] {
                 // A lower bound, so coins that the record gains in some other way do not fail the
                 // case.
                 EXPECT_GE(Game::user->Coin().ToDouble(), SupriseRewardMgr::defautReward.propNum);
             }},
    });
}

TEST_F(WorldActions, TheDaysExtraOrdersAndSurpriseGiftsComeBackAtTheirMidnightAndNotASecondSooner) {
    // The cases below capture this by reference, which holds because they are run before the test
    // body returns.
    const auto forAnAdvert = [] {
        return Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Advert);
    };
    ExpectEachDueAtItsTime({
        {.what = "the day's last extra order",
         .record =
             [](UserVo& record) {
                 record.stage = TradeMgr::AddMoreUnLockLevel;
                 record.diamond = 0;
             },
         .arrange =
             [&] {
                 // Starts at 1 to leave one order over: with a limit of 6, five are made here and
                 // the sixth is the act's.
                 for (int order = 1; order < TradeMgr::DailyExtraCount; ++order)
                     ASSERT_TRUE(forAnAdvert());
             },
         // The trade's day turns on the first second after midnight.
         .wait =
             [] {
                 // Worked out when the wait begins, from the clock of that moment. With the reset
                 // 400 seconds away it gives 401.
                 return Tools::GetDailyResetTimeInSeconds() + 1 - Tools::GetSystemTimeInSeconds();
             },
         .act =
             [&] {
                 // The new day is found on the second's beat, which comes before any tap.
                 Game::tradeMgr->TickPerSecond();
                 return forAnAdvert();
             }},
        {.what = "the day's last surprise gift",
         .record = [](UserVo& record) { record.stage = SupriseRewardMgr::UnLockStage; },
         .arrange =
             [] {
                 SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
                 // Fills every kind listed to its limit except Rum, which keeps one. The last gift
                 // of the day can then only be a box of Rum, whatever the roll would prefer.
                 for (const auto& [kind, limit] : {std::pair{Coins, SupriseRewardMgr::CoinsLimit},
                                                   {SkillPoint, SupriseRewardMgr::SkillPointLimit},
                                                   {Rum, SupriseRewardMgr::RumLimit - 1}}) {
                     for (int gift = 0; gift < limit; ++gift) surprise.AddRecordRewardCount(kind);
                 }
             },
         .wait =
             [] { return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds(); },
         .act =
             [] {
                 // The day's counts clear on the frame's beat; the roll skips a kind at its limit.
                 TimeAutoReset::Tick();
                 SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
                 surprise.CheckNoramlStage();
                 const SupriseRewardType kind = surprise.GetSupriseRewardType();
                 // No gift rolled counts as a refusal, which is the answer expected while all the
                 // counts are used up.
                 if (kind == None) return false;
                 // After midnight any kind may be rolled, so the act must handle both: coins come
                 // by carriage and are claimed without reward data, the others as a box that needs
                 // it.
                 if (kind == Coins) return surprise.ClaimCarriage(false).has_value();
                 const std::optional<RewardData> box = surprise.GetRewardData();
                 return box && surprise.ClaimBox(*box, kind, false).has_value();
             }},
    });
}

}  // namespace
