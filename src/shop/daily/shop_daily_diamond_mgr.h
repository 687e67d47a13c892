#pragma once

#include "shell/beats.h"
#include "shell/model_base.h"
#include "shop/shop_mgr.h"

struct ShopDailyDiamondVo;

/// Two diamond packs with a bonus, and the count of how often each was bought today.
class ShopDailyDiamondMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RefreshRecord = "RefreshRecord";
    };

    static const std::vector<PurchaseDiamond> purchaseDailyDiamond;

    void Init();
    void TickPerSecond() { CheckClear(); }
    static constexpr Beats<ShopDailyDiamondMgr> beats{.second =
                                                          &ShopDailyDiamondMgr::TickPerSecond};

    int GetDailyDiamondBuyCount(const std::string& keyTag) const;
    void BuyDailyDiamondFinished(const std::string& keyTag);

private:
    void CheckClear();

    ShopDailyDiamondVo* dataVo = nullptr;
};
