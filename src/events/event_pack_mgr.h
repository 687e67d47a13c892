#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"

class EventBase;
class Sprite;
struct EventPackageCfg;

/// One pack that an event sells for money: shown once enough buildings of its island are open,
/// bought a limited number of times, and new until first seen. Its box of event captains is drawn
/// when it is bought.
class EventPackData : public ModelBase {
public:
    EventPackData(const EventPackageCfg& cfg, EventBase& event);

    const EventPackageCfg& GetDataCfg() const { return *dataCfg; }
    std::string GetName() const;
    const Sprite* GetIcon() const;
    /// The contents, with ordinary boxes opened and the box of event captains left whole.
    RewardList GetRewardDatas() const;
    int GetBuyedCount() const;
    bool IsCanBuy() const;
    std::string GetAvailableDesc() const;
    bool IsCanShow() const;
    bool IsNew() const;
    /// The pack has been seen.
    void ChangeNewState();
    const RewardList& GetRandomCards() const { return randomCards; }

    /// Opens the store; the goods come once it has been paid.
    void Purchase(std::function<void()> callBack = {});
    /// The store has been paid: counts the purchase and grants the goods.
    void BuySuccess(const std::function<void()>& callBack = {});

private:
    void ResetRandomCards();
    void ApplyRewards();

    const EventPackageCfg* dataCfg;
    EventBase* eventBase;
    RewardList randomCards;
};

/// The packs of one event.
class EventPackMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey NewPackTagChange = "NewPackTagChange";
    };

    void Init(EventBase& event);
    void Clear() { eventPackDatas.clear(); }

    const std::vector<std::shared_ptr<EventPackData>>& EventPackDatas() const {
        return eventPackDatas;
    }
    bool HasNewPack() const;
    /// Every pack has been bought as often as it may be.
    bool IsSoldOut() const;
    /// Asks the badges to look again, as when a building opens more packs.
    void NewPackTagChange() { Emit(Event::NewPackTagChange); }

private:
    std::vector<std::shared_ptr<EventPackData>> eventPackDatas;
};
