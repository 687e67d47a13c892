#pragma once

#include "base/ordered_map.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "shop/daily/daily_shop_vo.h"

struct DailyShopCfg;

/// One of the day's offers. It can be bought once.
class DailyShop : public ModelBase {
public:
    DailyShop(std::shared_ptr<DailyCellVo> cell, const DailyShopCfg& row)
        : dailyCellVo(std::move(cell)), dailyShopCfg(row) {}

    const DailyShopCfg& GetDataCfg() const { return dailyShopCfg; }
    const RewardData& GetRewardData() const { return dailyCellVo->rewardData; }
    bool IsBuy() const { return dailyCellVo->isBuy; }
    int GetPrice() const;
    bool IsOnSale() const;
    /// Percent off the crossed-out price; 0 for an offer that is not on sale.
    float GetSaleRate() const;

    /// False, changing nothing, when it is sold or the diamonds do not suffice.
    bool Buy();

private:
    std::shared_ptr<DailyCellVo> dailyCellVo;
    const DailyShopCfg& dailyShopCfg;
};

/// Stocks each shelf of the daily shop with one offer for the player's stage: anew every day, and
/// a few more times for diamonds. A super VIP has one more re-roll, and takes the first for free.
class DailyShopMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey DailyShopDataChange = "DailyShopDataChange";
        static constexpr EventKey RefreshCountDown = "RefreshCountDown";
        static constexpr EventKey RefreshRedPoint = "RefreshRedPoint";
    };

    static constexpr int dailyShopRefreshTimes = 3;
    static constexpr int dailyShopRefreshCostDiamond = 10;

    void Init();
    void StageChange() { InitDailyShops(); }
    void TickPerSecond();
    static constexpr Beats<DailyShopMgr> beats{.second = &DailyShopMgr::TickPerSecond,
                                               .stageChange = &DailyShopMgr::StageChange};

    const std::vector<std::shared_ptr<DailyShop>>& GetDailyShops() const { return dailyShops; }
    int64_t GetRefreshCountDown() const;
    int GetUnlockLevel() const;

    /// The re-rolls of a whole day, and those that are left.
    int GetDailyShopRefreshTimes() const;
    int GetRfreshTimes() const { return GetDailyShopRefreshTimes() - dailyShopVo->refreshTimes; }
    /// Today's free re-roll is still to be had.
    bool GetIsShowSVipBtn() const;
    /// Re-rolls, for free where it can. False when none is left or the diamonds do not suffice.
    bool BuyRefresh();

    /// The player has seen today's offers, or there are none to see.
    bool IsRedShowed() const { return dailyShops.empty() || dailyShopVo->isRedShowed; }
    void SetIsRedShowed(bool value);

private:
    void InitGroupCfgs();
    void InitDailyShops();
    void ResetDailyShopVos();
    void RefreshDatas(bool isSVipRefresh);
    void ClearShelves();
    std::vector<const DailyShopCfg*> GetRandomDailyShopCfgs() const;

    std::vector<std::shared_ptr<DailyShop>> dailyShops;
    OrderedMap<int, std::vector<const DailyShopCfg*>> groupCfgs;
    DailyShopVo* dailyShopVo = nullptr;
};
