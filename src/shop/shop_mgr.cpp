/*
 * Holds the shop's fixed price lists and carries out its two kinds of sale. Coin props are paid
 * for in diamonds and settled within ExchangeCoin, while a diamond pack goes through IAPMgr and is
 * granted in a callback once the payment is through.
 */
#include "shop/shop_mgr.h"

#include "base/numbers.h"
#include "config/localization.h"
#include "islands/building/building_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"

// The fields left out keep their defaults, so these packs have no extra diamonds, no daily key and
// no limit, and a voucher raises them.
const std::vector<PurchaseDiamond> ShopMgr::purchaseDiamonds{
    {IAPMgr::Diamond1, 2.99f, 60, "PurchaseDiamondItem_1", 0, 1},
    {IAPMgr::Diamond2, 4.99f, 100, "PurchaseDiamondItem_2", 1, 2},
    {IAPMgr::Diamond3, 9.99f, 200, "PurchaseDiamondItem_3", 2, 2},
    {IAPMgr::Diamond4, 19.99f, 400, "PurchaseDiamondItem_4", 3, 3},
    {IAPMgr::Diamond5, 49.99f, 1000, "PurchaseDiamondItem_5", 4, 3},
    {IAPMgr::Diamond6, 99.99f, 2000, "PurchaseDiamondItem_6", 5, 4},
    {IAPMgr::Diamond7, 149.99f, 3000, "PurchaseDiamondItem_7", 5, 4},
};

const OrderedMap<PropType, int> ShopMgr::dictPrice{
    {PropType::Coin1Hour, 20}, {PropType::Coin4Hour, 40}, {PropType::Coin24Hour, 100}};

// Must stay below dictPrice: statics of one file are initialised from top to bottom, and this one
// copies its keys.
const std::vector<PropType> ShopMgr::exchangeCoins = dictPrice.Keys();

std::string PurchaseDiamond::Name() const {
    return Localization::Get(nameKey);
}

int PurchaseDiamond::Diamonds() const {
    const PackDiamondMgr& voucher = *Game::packDiamondMgr;
    // A factor of 1.5 turns 60 diamonds into 90; without a running bonus the factor is 1.
    const float factor =
        isRaisedByVoucher && voucher.IsBonusRunning() ? voucher.GetRewardDouble() : 1;
    return ToInt(factor * static_cast<float>(rewardDiamond));
}

bool ShopMgr::IsUnLockExchangeCoinFunc() const {
    return Game::user->Stage() >= exchangeCoinUnlockStage;
}

// Follows the current income, so the same prop is worth more as the coins per second grow.
BigDouble ShopMgr::GetCoinValue(PropType type) const {
    return Game::buildingMgr->PerSecondCoins() * RewardManager::GetHourRewardMultiple(type);
}

bool ShopMgr::ExchangeCoin(PropType type) {
    const int* price = dictPrice.Find(type);
    // A prop without a price is refused just like one the player cannot afford.
    if (!price || !Game::user->IsDiamondEnough(*price)) return false;
    Game::rewardMgr->ApplyReward(RewardData(type, 1.0), "ExchangeCoin");
    Game::user->AddDiamond(-*price, "ExchangeCoin");
    return true;
}

bool ShopMgr::BuyDiamondPack(const PurchaseDiamond& pack, std::function<void(int)> onPaid) {
    ShopDailyDiamondMgr& daily = *Game::shopDailyDiamondMgr;
    // With a limit of 2, counts of 0 and 1 go on to the store and a count of 2 stops here. An
    // unlimited pack skips the lookup.
    if (pack.IsLimited() &&
        daily.GetDailyDiamondBuyCount(pack.PurchaseKeyTag) >= pack.PurchaseLimitCount) {
        return false;
    }
    const int diamonds = pack.Diamonds() + pack.rewardExtraDiamond;
    // The pack is captured by value, because the caller's reference may not last until the payment
    // ends.
    IAPMgr::Purchase(pack.productId, pack.price, [pack, diamonds, onPaid](bool) {
        Game::user->AddDiamond(diamonds, "PurchaseDiamon_" + pack.productId);
        if (!pack.PurchaseKeyTag.empty()) {
            Game::shopDailyDiamondMgr->BuyDailyDiamondFinished(pack.PurchaseKeyTag);
        }
        if (onPaid) onPaid(diamonds);
    });
    // Says that the purchase was started, not that it was paid.
    return true;
}
