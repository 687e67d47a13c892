#include "base/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/shop_mgr.h"
#include "support/checked_actions.h"
#include "ui/ui_page.h"

namespace {

struct ShopActions : CheckedActions {
    void BootWith(int diamonds) {
        UserVo record;
        record.stage = ShopMgr::exchangeCoinUnlockStage;
        record.diamond = diamonds;
        Boot(record);
    }
    /// Asks the store for the pack, and answers whether it asked and the player paid.
    static bool BuyInStore(const PurchaseDiamond& pack) {
        bool isPaid = false;
        if (!ShopMgr::BuyDiamondPack(pack, [&](int) { isPaid = true; })) return false;
        const auto* sheet = UIPage::FindPage("TestStorePage");
        if (!sheet || !sheet->isActived) return false;
        sheet->GetNode()->Find("storeConfirmBtn")->Get<Button>()->onClick.Emit();
        return isPaid;
    }
};

TEST_F(ShopActions, ADailyDiamondPackIsSoldUpToItsLimitEachDay) {
    BootWith(0);
    const PurchaseDiamond& pack = ShopDailyDiamondMgr::purchaseDailyDiamond.front();
    ASSERT_TRUE(pack.IsLimited());
    ExpectAllowedTimes(pack.PurchaseLimitCount, [&] { return BuyInStore(pack); });
    Away(Clock::kDay);
    Play(1.1);
    EXPECT_TRUE(BuyInStore(pack)) << "the next day";
}

TEST_F(ShopActions, CoinsAreExchangedForTheirPriceAndNotADiamondLess) {
    const PropType hour = ShopMgr::exchangeCoins.front();
    const int price = *ShopMgr::dictPrice.Find(hour);
    BootWith(price - 1);
    ShopMgr& shop = *Game::shopMgr;
    ExpectRefused([&] { return shop.ExchangeCoin(hour); }, "a diamond short");
    ExpectRefused([&] { return shop.ExchangeCoin(PropType::Diamond); }, "not sold");
    Game::user->AddDiamond(1, "test");
    ExpectAllowedTimes(1, [&] { return shop.ExchangeCoin(hour); });
}

TEST_F(ShopActions, TheFirstPurchasesCardIsGrantedOnceAndOnlyAfterAPurchase) {
    BootWith(0);
    PackNewPlayerMgr& packs = *Game::packNewPlayerMgr;
    const auto claim = [&] {
        return packs.ClaimFirstPurchaseReward(PackNewPlayerMgr::firstPurchaseCardIds[0]);
    };
    ExpectRefused(claim, "before any purchase");
    Game::user->PurchaseSuccess();
    ExpectAllowedTimes(1, claim);
    ExpectRefused(
        [&] { return packs.ClaimFirstPurchaseReward(PackNewPlayerMgr::firstPurchaseCardIds[1]); },
        "another card after the first");
}

TEST_F(ShopActions, TheFirstPurchasesCardIsKeptThroughAKillStraightAfterItsClaim) {
    const int cardId = PackNewPlayerMgr::firstPurchaseCardIds[0];
    ExpectEachKept({
        {.what = "the first purchase's card",
         .record = [](UserVo& record) { record.purchaseTimes = 1; },
         .act = [&] { return Game::packNewPlayerMgr->ClaimFirstPurchaseReward(cardId); },
         .expectKept =
             [&] {
                 EXPECT_EQ(Game::user->PackNewPlayerVo().firstPurchaseState, 1);
                 EXPECT_EQ(HoldingsNow()["captain " + std::to_string(cardId)], 1);
             }},
    });
}

TEST_F(ShopActions, ADailyOfferIsSoldForItsDiamondsAndNotOneLess) {
    ExpectEachSoldForItsPrice({
        {.what = "the day's first offer",
         .record = [](UserVo& record) { record.stage = 5; },
         .price = [] { return Game::dailyShopMgr->GetDailyShops().front()->GetPrice(); },
         .act = [] { return Game::dailyShopMgr->GetDailyShops().front()->Buy(); }},
    });
}

}  // namespace
