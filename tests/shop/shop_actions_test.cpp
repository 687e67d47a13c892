/*
 * Tests what the shop lets a player do, and above all what it refuses: a purchase past its limit,
 * a price one diamond short, a claim made twice or too early. Most tests hand an action that
 * returns whether it went through to a checking helper from CheckedActions, which repeats it, sets
 * the record or moves the time around it. Store packs count as bought only when their paid
 * callback has run. The second fixture adds the lookups and picks that the packs need before they
 * can be sold.
 */
#include "base/clock.h"
#include "cards/card_vo.h"
#include "config/shop_tables.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/checked_actions.h"
#include "ui/ui_page.h"

namespace {

struct ShopActions : CheckedActions {
    // Starts at the stage that unlocks the coin exchange, so a refusal there comes from the price
    // or the item and not from the island.
    void BootWith(int diamonds) {
        UserVo record;
        record.stage = ShopMgr::exchangeCoinUnlockStage;
        record.diamond = diamonds;
        Boot(record);
    }
    /// Asks the store for the pack, and answers whether it asked and the player paid.
    static bool BuyInStore(const PurchaseDiamond& pack) {
        // Set by the paid callback, which captures it by reference; the confirm press below makes
        // the store answer before this function returns.
        bool isPaid = false;
        if (!ShopMgr::BuyDiamondPack(pack, [&](int) { isPaid = true; })) return false;
        const auto* sheet = UIPage::FindPage("TestStorePage");
        // A page can be found without being active, so both are checked before its button is
        // pressed.
        if (!sheet || !sheet->isActived) return false;
        sheet->GetNode()->Find("storeConfirmBtn")->Get<Button>()->onClick.Emit();
        return isPaid;
    }
};

TEST_F(ShopActions, ADailyDiamondPackIsSoldUpToItsLimitEachDay) {
    BootWith(0);
    const PurchaseDiamond& pack = ShopDailyDiamondMgr::purchaseDailyDiamond.front();
    // Without a limit there would be no count to test against.
    ASSERT_TRUE(pack.IsLimited());
    ExpectAllowedTimes(pack.PurchaseLimitCount, [&] { return BuyInStore(pack); });
    Away(Clock::kDay);
    // Lets the per-second beat run after the jump of a day, so the sold count has been reset
    // before the next purchase.
    Play(1.1);
    EXPECT_TRUE(BuyInStore(pack)) << "the next day";
}

TEST_F(ShopActions, CoinsAreExchangedForTheirPriceAndNotADiamondLess) {
    const PropType hour = ShopMgr::exchangeCoins.front();
    const int price = *ShopMgr::dictPrice.Find(hour);
    // Starts one diamond short: for a price of 20 the player has 19, is refused, gets 1 more and
    // can then pay once, which leaves 0 for a second try.
    BootWith(price - 1);
    ShopMgr& shop = *Game::shopMgr;
    ExpectRefused([&] { return shop.ExchangeCoin(hour); }, "a diamond short");
    // Diamonds are not among the goods sold for coins here, so the request must fail without
    // taking anything.
    ExpectRefused([&] { return shop.ExchangeCoin(PropType::Diamond); }, "not sold");
    Game::user->AddDiamond(1, "test");
    ExpectAllowedTimes(1, [&] { return shop.ExchangeCoin(hour); });
}

TEST_F(ShopActions, TheFirstPurchasesCardIsGrantedOnceAndOnlyAfterAPurchase) {
    BootWith(0);
    PackNewPlayerMgr& packs = *Game::packNewPlayerMgr;
    // Kept as one action so that the same claim is tried before and after the purchase, and only
    // the purchase can explain the change.
    const auto claim = [&] {
        return packs.ClaimFirstPurchaseReward(PackNewPlayerMgr::firstPurchaseCardIds[0]);
    };
    ExpectRefused(claim, "before any purchase");
    // Records a purchase directly, without the store, since the claim depends on a purchase having
    // been made and not on what was bought.
    Game::user->PurchaseSuccess();
    ExpectAllowedTimes(1, claim);
    // The player picks one card out of the list, so taking the first must close the others as
    // well.
    ExpectRefused(
        [&] { return packs.ClaimFirstPurchaseReward(PackNewPlayerMgr::firstPurchaseCardIds[1]); },
        "another card after the first");
}

TEST_F(ShopActions, TheFirstPurchasesCardIsKeptThroughAKillStraightAfterItsClaim) {
    const int cardId = PackNewPlayerMgr::firstPurchaseCardIds[0];
    // The record starts with one purchase already counted, which opens the claim without the
    // store. After the restart both the claimed state and the card must be there; one without the
    // other would lose the card or let it be claimed again.
    ExpectEachKept({
        {.what = "the first purchase's card",
         .record = [](UserVo& record) { record.purchaseTimes = 1; },
         .act = [&] { return Game::packNewPlayerMgr->ClaimFirstPurchaseReward(cardId); },
         .expectKept =
             [&] {
                 EXPECT_EQ(Game::user->PackNewPlayerVo().firstPurchaseState, 1);
                 // Expects exactly 1, so a card granted a second time on loading fails as well as
                 // a lost one.
                 EXPECT_EQ(HoldingsNow()["captain " + std::to_string(cardId)], 1);
             }},
    });
}

TEST_F(ShopActions, TheVipCardsFreeDayIsGrantedOnceInAPlayersLife) {
    BootWith(0);
    FreeTrialMgr& trial = *Game::freeTrialMgr;
    ExpectAllowedTimes(1, [&] { return trial.FreeTrial(); });
    // Twice the trial's length, so it has run out well before the second attempt.
    Away(2 * FreeTrialMgr::FreeTime);
    Play(1.1);
    // If the trial were still running, the refusal below could come from that and would not show
    // that the free day is used up for good.
    ASSERT_FALSE(Game::user->IsVip());
    ExpectRefused([&] { return trial.FreeTrial(); }, "after the first has run out");
}

TEST_F(ShopActions, ADailyOfferIsSoldForItsDiamondsAndNotOneLess) {
    // The price is read from the running game, as the day's offers are picked there. Price and
    // purchase both take the first offer, so they speak of the same one.
    ExpectEachSoldForItsPrice({
        {.what = "the day's first offer",
         .record = [](UserVo& record) { record.stage = 5; },
         .price = [] { return Game::dailyShopMgr->GetDailyShops().front()->GetPrice(); },
         .act = [] { return Game::dailyShopMgr->GetDailyShops().front()->Buy(); }},
    });
}

TEST_F(ShopActions, ADailyFreeClaimComesBackAtMidnightAndNotASecondSooner) {
    // Shared by all four cases. With no diamonds, a re-roll that succeeds must have been a free
    // one.
    const auto atIsland5 = [](UserVo& record) {
        record.stage = 5;
        record.diamond = 0;  // so that no re-roll can be paid for
    };
    // A function and not a number, because the wait depends on the clock at the moment it is
    // asked: at 22:00 before a midnight reset it gives 7200 seconds.
    const auto toMidnight = [] {
        return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds();
    };
    // Each case arranges its right to a claim where one is needed, then claims, and must be
    // refused until its wait is over. The sign-in calendar needs no arranging.
    ExpectEachDueAtItsTime({
        {.what = "the VIP card's reward of the day",
         .record = atIsland5,
         .arrange = [] { ASSERT_TRUE(Game::freeTrialMgr->FreeTrial()); },
         .wait = toMidnight,
         .act = [] { return Game::vipMgr->GetVip().ClaimReward(); }},
        {.what = "the login pack's reward of the day",
         .record = atIsland5,
         .arrange = [] { Game::packLoginMgr->BuySuccessed(); },
         // Due once its midnight has passed.
         .wait = [toMidnight] { return toMidnight() + 1; },
         .act = [] { return Game::packLoginMgr->ClaimReward(); }},
        {.what = "the super VIP's free re-roll of the daily offers",
         .record = atIsland5,
         .arrange = [] { ASSERT_TRUE(Game::vipMgr->UseCards(VipType::SVip, 1)); },
         .wait = toMidnight,
         .act = [] { return Game::dailyShopMgr->BuyRefresh(); }},
        {.what = "the sign-in calendar's day",
         .record = atIsland5,
         .wait = toMidnight,
         .act =
             [] {
                 // A new day is counted on the second's beat, which comes before any tap.
                 Game::signInMgr->TickPerSecond();
                 // An empty list of rewards means that the claim was refused.
                 return !Game::signInMgr->ClaimReward().empty();
             }},
    });
}

/// The packs that the store sells, and the free ones, each to its limit: the login pack once for as
/// long as it is held, the others as often as their rows allow.
struct PackActions : CheckedActions {
    static constexpr int kCaptainS = 38;
    // Gives the captain along with the island, because the grow-up packs need an owned card to be
    // chosen for.
    static void AtIsland(UserVo& record, int stage) {
        record.stage = stage;
        record.ownedCardVos = {CardVo::Make(kCaptainS, 5, 1)};
    }
    // Returns the first cell that costs money, or null when all are free, so a test should check
    // it before use.
    static std::shared_ptr<PackDiyData> PricedCell() {
        for (const auto& cell : Game::packDiyMgr->GetDatas()) {
            if (!cell->IsFree()) return cell;
        }
        return nullptr;
    }
    /// Picks the first of each slot's list, but leaves the last `unpicked` slots as they are.
    static void Pick(PackDiyData& cell, int unpicked = 0) {
        // With three slots and one unpicked, the loop fills slots 0 and 1 and stops at 2. The
        // signed size keeps the comparison with the int sum free of mixed signs.
        for (int slot = 0; slot + unpicked < std::ssize(cell.GetRewardInfo()); ++slot) {
            cell.ChooseReward(slot, cell.GetChooseRewards(slot)[0].at(0));
        }
    }
    // True only when the store was asked and the payment came through, so a refusal by the manager
    // and a missing sheet look alike.
    static bool BuyCell(const std::shared_ptr<PackDiyData>& cell) {
        return PaidInStore([&](auto onPaid) { Game::packDiyMgr->Buy(cell, onPaid); });
    }
    /// The lowest grow-up pack for sale, and the highest, which sells from a later island.
    static std::shared_ptr<PackGrowUpPack> GrowUpPack(bool isHighest = false) {
        // For the lowest pack the first priced one wins, which relies on the list running from low
        // to high. For the highest the condition never holds, and the last entry is taken after
        // the loop.
        for (const auto& pack : Game::packGrowUpMgr->GetDatas()) {
            if (!pack->IsFree() && !isHighest) return pack;
        }
        return isHighest ? Game::packGrowUpMgr->GetDatas().back() : nullptr;
    }
    static PackGrowUpPack& FreeGrowUpPack() {
        for (const auto& pack : Game::packGrowUpMgr->GetDatas()) {
            if (pack->IsFree()) return *pack;
        }
        // Throws instead of returning null because callers use the reference at once.
        throw std::out_of_range("no free grow-up pack");
    }
    static bool BuyGrowUp(const std::shared_ptr<PackGrowUpPack>& pack) {
        return PaidInStore([&](auto onPaid) { Game::packGrowUpMgr->Buy(pack, onPaid); });
    }
    /// A pack of the ladder, as a page holds it.
    static PackNewPlayerData NewPlayerPack(const std::string& id) {
        // The id must be in the table, as the row is used without a check.
        return PackNewPlayerData(*PackNewPlayerCfgMgr::Instance().GetDataByID(id));
    }
    // Looked up anew at each call, so an action repeated by a helper works on the manager's
    // current pack. The day's list must not be empty, which holds from island 3 on.
    static std::shared_ptr<PackPeriod> DailyPack() {
        return Game::packPeriodMgr->GetDayDatas().front();
    }
    static std::shared_ptr<PackLimitTimeData> LimitedPack() {
        return Game::packLimitTimeMgr->LimitTimeDatas().front();
    }
    // Takes the first offer on the list at the time of the call, so one must be running or at
    // least still listed.
    static bool BuyLimited() {
        return PaidInStore([](auto onPaid) { Game::packLimitTimeMgr->Buy(LimitedPack(), onPaid); });
    }
    static bool BuyNewPlayer(const PackNewPlayerData& pack) {
        return PaidInStore([&](auto onPaid) { Game::packNewPlayerMgr->Buy(pack, onPaid); });
    }
};

TEST_F(PackActions, EachPackGoesToTheStoreUpToItsLimitAndNotOnceMore) {
    // Each case sets its island, prepares what the pack needs and says how often it may be bought.
    // Limits come from the rows or the pack itself where they vary, so a change of content does
    // not break the test, while packs sold once say 1 outright.
    ExpectEachAllowedTimes({
        {.what = "the login pack, until its claims are paid",
         .record = [](UserVo& record) { AtIsland(record, 5); },
         .allowed = [] { return 1; },
         .act = [] { return PaidInStore([](auto onPaid) { Game::packLoginMgr->Buy(onPaid); }); }},
        {.what = "a built pack with every slot picked",
         .record = [](UserVo& record) { AtIsland(record, 20); },
         .arrange = [] { Pick(*PricedCell()); },
         .allowed =
             [] {
                 // Read from the table row and not from the cell, so the cell's own counting is
                 // measured against an independent number.
                 return PackDiyCfgMgr::Instance().GetDataByID(PricedCell()->GetId())->limitCount;
             },
         .act = [] { return BuyCell(PricedCell()); }},
        {.what = "a grow-up pack with its captain chosen",
         .record = [](UserVo& record) { AtIsland(record, 20); },
         .arrange = [] { Game::packGrowUpMgr->ChooseCard(kCaptainS); },
         .allowed = [] { return GrowUpPack()->GetCanBuyTimes(); },
         .act = [] { return BuyGrowUp(GrowUpPack()); }},
        {.what = "the grow-up gift's free pack, claimed",
         .record = [](UserVo& record) { AtIsland(record, 8); },
         .arrange = [] { Game::packGrowUpMgr->ChooseCard(kCaptainS); },
         .allowed = [] { return FreeGrowUpPack().GetCanBuyTimes(); },
         .act = [] { return Game::packGrowUpMgr->ClaimFree(FreeGrowUpPack()); }},
        {.what = "a new-player pack",
         .record = [](UserVo& record) { AtIsland(record, 6); },
         .allowed = [] { return 1; },
         .act = [] { return BuyNewPlayer(NewPlayerPack("102")); }},
        {.what = "a pack of the new players' special line",
         .record = [](UserVo& record) { AtIsland(record, 6); },
         .allowed = [] { return 1; },
         .act = [] { return BuyNewPlayer(NewPlayerPack("1001")); }},
        {.what = "a pack of the day",
         .record = [](UserVo& record) { AtIsland(record, 6); },
         .allowed =
             [] { return PackPeriodCfgMgr::Instance().GetDataByID(DailyPack()->GetId())->time; },
         .act =
             [] {
                 // The payment callback passes through the manager's Buy, so the limit tested is
                 // the one the manager applies before the store is asked.
                 return PaidInStore(
                     [](auto onPaid) { Game::packPeriodMgr->Buy(DailyPack(), onPaid); });
             }},
        {.what = "a limited-time pack",
         .record = [](UserVo& record) { AtIsland(record, 3); },
         .allowed = [] { return LimitedPack()->GetDataCfg().limit; },
         .act = BuyLimited},
    });
}

TEST_F(PackActions, ABuiltPackGoesToTheStoreOnlyOnceEverySlotIsPicked) {
    UserVo record;
    AtIsland(record, 20);
    Boot(record);
    const std::shared_ptr<PackDiyData> cell = PricedCell();
    ASSERT_NE(cell, nullptr);
    // With a single slot, leaving the last one unpicked would be the same as picking nothing, and
    // the second refusal would test nothing new.
    ASSERT_GT(cell->GetRewardInfo().size(), 1u);
    ExpectRefused([&] { return BuyCell(cell); }, "nothing picked");
    // Fills all slots but the last, the case nearest to complete that must still be refused.
    Pick(*cell, 1);
    ExpectRefused([&] { return BuyCell(cell); }, "the last slot not picked");
    // Picks the earlier slots again with the same choice, which must not stand in the way of the
    // sale.
    Pick(*cell);
    EXPECT_TRUE(BuyCell(cell));
}

TEST_F(PackActions, ALimitedTimePackGoesToTheStoreOnlyWhileItsOfferLasts) {
    UserVo record;
    AtIsland(record, 3);
    Boot(record);
    // One purchase is made below, so a limit above 1 leaves some over. The later refusal can then
    // come only from the time and not from the count.
    ASSERT_GT(LimitedPack()->GetDataCfg().limit, 1);
    EXPECT_TRUE(BuyLimited());
    // Moves exactly to the end of the countdown, so the offer must already be closed at that
    // moment and not a second later.
    Clock::Advance(double(LimitedPack()->GetCountdown()));
    ExpectRefused(BuyLimited, "its offer over, with purchases left");
}

TEST_F(PackActions, AGrowUpPackGoesToTheStoreOnlyForACaptainAndFromItsIsland) {
    UserVo record;
    AtIsland(record, 8);
    Boot(record);
    ExpectRefused([] { return BuyGrowUp(GrowUpPack()); }, "no captain chosen");
    Game::packGrowUpMgr->ChooseCard(kCaptainS);
    // Makes sure that the highest pack really lies beyond island 8; otherwise the refusal below
    // would have no ground.
    ASSERT_LT(Game::user->Stage(), GrowUpPack(true)->GetLimitStage());
    ExpectRefused([] { return BuyGrowUp(GrowUpPack(true)); }, "an island before its own");
    // The same captain on the same island can buy the lowest pack, which shows that the refusal
    // before it was due to the pack's island.
    EXPECT_TRUE(BuyGrowUp(GrowUpPack()));
}

}  // namespace
