#pragma once

#include "base/big_double.h"
#include "base/ordered_map.h"
#include "rewards/prop_type.h"
#include "shell/model_base.h"

/// A pack of diamonds that the store sells.
struct PurchaseDiamond {
    std::string productId;
    float price = 0;  ///< US dollars.
    int rewardDiamond = 100;
    std::string nameKey;
    int iconIdex = 0;
    int bgQulity = 0;
    int rewardExtraDiamond = 0;
    /// What the day's purchases are counted under, and how many are allowed; below 1, any number.
    std::string PurchaseKeyTag = {};
    int PurchaseLimitCount = -1;

    std::string Name() const;
    bool IsLimited() const { return PurchaseLimitCount >= 1; }
    /// Pays the pack out, cut to whole diamonds after a voucher's factor.
    void Grant(float rewardDouble = 1) const;
};

/// The shop's fixed catalogue: the diamond packs, and the hours of coins that diamonds buy.
class ShopMgr : public ModelBase {
public:
    static const std::vector<PurchaseDiamond> purchaseDiamonds;
    static const std::vector<PropType> exchangeCoins;
    /// In diamonds.
    static const OrderedMap<PropType, int> dictPrice;
    static constexpr int exchangeCoinUnlockStage = 5;

    bool IsUnLockExchangeCoinFunc() const;
    /// What an exchange prop would pay if it were used now.
    BigDouble GetCoinValue(PropType type) const;
    /// Puts one such prop in the bag. False, changing nothing, when the diamonds do not suffice.
    bool ExchangeCoin(PropType type);
};
