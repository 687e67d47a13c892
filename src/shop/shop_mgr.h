#pragma once

#include <functional>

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
    /// A running voucher raises its diamonds: true for the regular packs, not the daily ones.
    bool isRaisedByVoucher = true;

    std::string Name() const;
    bool IsLimited() const { return PurchaseLimitCount >= 1; }
    /// The pack's own diamonds now, with the voucher's factor while it raises them, cut to whole
    /// diamonds. The extra ones come on top.
    int Diamonds() const;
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

    /// What a diamond pack's buy button does: sells it through the store and, once it is paid,
    /// grants the diamonds it showed when the purchase began (so that a voucher ending during
    /// the payment still counts) with its extra ones, and counts a daily pack's purchase of the
    /// day; `onPaid` then gets the diamonds granted, for the cell's show. False, asking nothing of
    /// the store, for a daily pack that has been bought up today.
    static bool BuyDiamondPack(const PurchaseDiamond& pack, std::function<void(int)> onPaid);
};
