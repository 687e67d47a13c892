#pragma once

#include <memory>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"

class EventBase;
class Sprite;
struct EventCoinShopCfg;
struct EventCoinShopVo;

/// One good of an event's coin shop: sold for diamonds, or given away every two hours up to ten
/// times a day.
class EventCoinShopData {
public:
    static constexpr int FreeInterval = 7200;
    static constexpr int FreePreDayMaxCount = 10;

    EventCoinShopData(std::shared_ptr<EventCoinShopVo> vo, const EventCoinShopCfg& cfg,
                      const EventBase& event);

    const EventCoinShopCfg& GetDataCfg() const { return *dataCfg; }
    bool IsFree() const;
    int GetPrice() const;
    std::string GetName() const;
    int GetBgQulity() const;
    const RewardData& GetRewardData() const { return rewardData; }
    int GetRewardCount() const;
    const Sprite* GetIconSp() const;

    int64_t GetRefreshCountdown() const;
    int64_t GetFreeCountdown() const;
    int GetFreeNum() const;
    bool IsCanFreeBuy() const;
    /// 0 ends the wait for the next free one, as an advert does.
    void SetLastBuyTime(int64_t time);

    /// Pays, grants and saves one. False, changing nothing, for a free one still waiting or gone
    /// for the day, or a priced one that the diamonds do not reach.
    bool Buy();
    /// Takes every free one left today. False, changing nothing, unless a free one is ready.
    bool BuyAll();
    void TickPerSecond();

private:
    /// A free one is ready and left today, or the diamonds reach the price.
    bool IsReadyToBuy() const;
    void PayAndGrant();

    std::shared_ptr<EventCoinShopVo> dataVo;
    const EventCoinShopCfg* dataCfg;
    const EventBase* eventBase;
    RewardData rewardData;
};

/// The coin shop of one event.
class EventCoinShopMgr : public ModelBase {
public:
    void Init(EventBase& event);
    void TickPerSecond();
    void Clear() { coinShopDatas.clear(); }

    std::vector<EventCoinShopData>& CoinShopDatas() { return coinShopDatas; }
    bool HasEventCoinShop() const { return !coinShopDatas.empty(); }
    bool HasFree() const;

private:
    std::vector<EventCoinShopData> coinShopDatas;
};
