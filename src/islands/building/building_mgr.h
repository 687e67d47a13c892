#pragma once

#include "base/big_double.h"
#include "islands/building/building_type.h"
#include "shell/model_base.h"

class Building;
class Card;
class Island;
struct IslandVo;

using BuildingList = std::vector<std::shared_ptr<Building>>;

/// The buildings of the island on screen: it makes them, finds them, and keeps the figures that
/// span them all. Lists and searches run in building order.
class BuildingMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey UnLockBuldingIndexChange = "UnLockBuldingIndexChange";
        static constexpr EventKey PerSecondCoinsChange = "PerSecondCoinsChange";  ///< BigDouble
        /// std::shared_ptr<Building>, null when the selection ends.
        static constexpr EventKey SelectBuildingChange = "SelectBuildingChange";
        static constexpr EventKey CardWorkingChange = "CardWorkingChange";
    };

    /// Buildings stand on a square grid of this many cells a side.
    static constexpr int kGridCount = 5;

    void InitBuildings(std::shared_ptr<Island> home, std::shared_ptr<IslandVo> islandVo);
    void Clear();

    const BuildingList& Buildings() const { return buildings; }
    /// Null when there is none, which is logged unless `isTryGet`.
    std::shared_ptr<Building> GetBuildingByIndex(int index, bool isTryGet = false) const;
    std::shared_ptr<Building> GetBuildingByType(BuildingType buildingType) const;
    std::shared_ptr<Building> GetBuildingByRowCol(int row, int col) const;
    std::shared_ptr<Building> GetBuildingByCardId(int cardId) const;
    std::shared_ptr<Building> GetSpecialBuilding() const;
    /// The neighbours among the unlocked buildings, wrapping round.
    std::shared_ptr<Building> GetPreBuilding(const Building& building) const;
    std::shared_ptr<Building> GetNextBuilding(const Building& building) const;
    BuildingList GetUnlockBuildings() const { return GetBuildingsFilterLevel(1); }
    BuildingList GetBuildingsFilterLevel(int limit) const;
    BuildingList GetBuildingsFilter(const std::function<bool(const Building&)>& filterFunc) const;
    int GetAllBuildingLevel() const;
    static bool IsInvalidRowCol(int row, int col);

    /// The index of the one building that may be unlocked next.
    /// How many buildings have been opened in order, plus one. An event's special building is
    /// open from the start and not counted.
    int UnLockBuldingIndex() const;
    /// The place of the building that may be opened next.
    int NextUnlockIndex() const;
    void SetUnLockBuldingIndex(int index);
    void SetCurSelectBuilding(std::shared_ptr<Building> building);

    const BigDouble& PerSecondCoins() const { return perSecondCoins; }
    void UpdatePerSecondCoins();
    void CollectAllCoins();

    bool IsUnLockAppointManager() const;
    /// Whether the building is vacant and an idle captain could make it work by itself.
    bool IsCanAppointManager(const Building& building) const;
    BuildingType GetWorkingBuilingType(int cardId) const;
    bool IsCardWorking(int cardId) const {
        return GetWorkingBuilingType(cardId) != BuildingType::None;
    }
    /// Makes the captain the building's manager, leaving vacant any post held so far. False for one
    /// who does not suit it.
    bool PutToWork(const Card& card, Building& building);
    void Recall(Building& building);
    void BuildingManagerChange() { Emit(Event::CardWorkingChange); }

    void CalcBuildingOfflineIncome(float interval);
    /// Notes what the last absence earned, so that a bonus can be paid on it later, once.
    void RecordBuldingsOfflineReward();
    void AddOfflineRewardToBuilding(int multiple);

private:
    std::shared_ptr<Building> Find(const std::function<bool(const Building&)>& matches) const;
    void CheckUnlockSpecailBuilding(const std::shared_ptr<Building>& building);

    std::shared_ptr<IslandVo> dataVo;
    BuildingList buildings;
    BigDouble perSecondCoins;
    std::vector<std::pair<std::shared_ptr<Building>, BigDouble>> recordedOfflineRewards;
};
