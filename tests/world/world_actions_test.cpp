#include "config/world_tables.h"
#include "shell/game.h"
#include "shell/user.h"
#include "support/checked_actions.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade_mgr.h"
#include "world/trade/trade_vo.h"

namespace {

using enum SupriseRewardType;

using WorldActions = CheckedActions;

TEST_F(WorldActions, GiftsAndExtraOrdersOutlastAKillStraightAfter) {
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
    record.diamond = (TradeMgr::DailyExtraCount + 1) * TradeMgr::AddMoreSpendDiamond;
    Boot(record);
    TradeMgr& trade = *Game::tradeMgr;
    const auto buy = [&](TradeMgr::ExtraPayment payment) {
        return [&trade, payment] { return trade.BuyExtraTrade(payment); };
    };
    auto& ranks = TradeRankCfgMgr::Instance();
    const std::deque<TradeRankCfg> table = ranks.Dict();
    ranks.Clear();
    ranks.Add({.ID = 1, .condition = {0, 0}});
    ExpectRefused(buy(TradeMgr::ExtraPayment::Diamonds), "a rank that offers no order to make");
    ExpectRefused(buy(TradeMgr::ExtraPayment::Advert), "nor one for an advert");
    EXPECT_EQ(trade.GetRemainExtraCount(), TradeMgr::DailyExtraCount);

    ranks.Clear();
    for (const TradeRankCfg& row : table) ranks.Add(row);
    // With the diamonds for a seventh, the day's limit alone refuses it.
    ExpectAllowedTimes(TradeMgr::DailyExtraCount, buy(TradeMgr::ExtraPayment::Diamonds));
    EXPECT_EQ(Game::user->Data().diamond, TradeMgr::AddMoreSpendDiamond);
}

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
    surprise.HideSupriseReward();
    surprise.SendOut(Coins);
    ASSERT_EQ(surprise.GetSupriseRewardType(), Coins);
    ExpectAllowedTimes(1, claim);
    EXPECT_EQ(surprise.GetRemainingCount(Coins), SupriseRewardMgr::CoinsLimit - 1);
}

}  // namespace
