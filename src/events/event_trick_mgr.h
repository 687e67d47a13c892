#pragma once

#include <string>
#include <vector>

#include "islands/building/building_booster.h"
#include "shell/model_base.h"

class Building;
class Card;
class EventBase;
class Sprite;
struct EventTrickCfg;
struct EventVo;

/// One trick of an event: a booster that props raise level by level. Each level multiplies the
/// production, the interval or the upgrade price of the buildings it serves.
class EventTrickData {
public:
    EventTrickData(const EventTrickCfg& cfg, EventBase& event);

    const EventTrickCfg& GetDataCfg() const { return *dataCfg; }
    const std::string& GetId() const;
    int GetLevel() const { return level; }
    bool IsMaxLevel() const;
    std::string GetName() const;
    std::string GetPropItemDesc() const;
    std::string GetDesc() const;
    const Sprite* GetIcon() const;

    int GetOwnCount() const;
    /// Props needed to rise from that level; the top level shows its last step.
    int GetLevelExp(int fromLevel) const;
    std::string GetProgressDesc() const;
    float GetProgressValue() const;
    bool IsCanUpgrade() const;

    /// 1 until the first level.
    float GetEffect() const;
    /// 0 when the trick leaves the interval alone: interval tricks add up before they divide.
    double GetTimeRate() const;
    BigDouble GetProduce() const;
    BigDouble GetCostRate() const;

    /// Spends the props of one level and takes it. Answers whether it could.
    bool UpgradeTrick();

private:
    const EventTrickCfg* dataCfg;
    EventBase* event;
    int level = 0;
};

/// The tricks of one running event, and the boosters that they lay on its island's buildings.
class EventTrickMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey TrickLevelChange = "TrickLevelChange";
        static constexpr EventKey TrickPropCountChange = "TrickPropCountChange";
    };

    void Init(EventBase& event);
    void Clear() { eventTrickDatas.clear(); }

    std::vector<EventTrickData>& EventTrickDatas() { return eventTrickDatas; }
    bool HasTrickDatas() const { return !eventTrickDatas.empty(); }
    EventTrickData* GetEventTrickData(int id);
    std::vector<int> TrickLevels() const;

    /// A negative count spends. Gains count for the island's tasks.
    void AddTrickProp(int param, double count);
    void UpgradeTrick(EventTrickData& trick);
    bool IsCanUpgrade() const;
    /// What the tricks that serve the building lay on it.
    BuildingBooster GetBuildingBooster(const Building& building, const Card* card) const;
    /// For developers: plenty of every trick's props.
    void GmAddTricks();

private:
    EventBase* eventBase = nullptr;
    std::vector<EventTrickData> eventTrickDatas;
};
