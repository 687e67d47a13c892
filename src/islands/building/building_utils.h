#pragma once

#include "islands/building/building_base_data.h"

class Building;

/// The sums behind buildings: one level's figures from the tables, and two island-wide speeds.
class BuildingUtils {
public:
    static constexpr int kCurrentLevel = -1;

    /// The building's figures at a level, for the player's stage. The top level has no figures of
    /// its own and takes those of the level below. Nothing when a table row is missing.
    static std::optional<BuildingBaseData> GetBuildingBaseData(
        const Building& building, int buildingLevel = kCurrentLevel,
        BuildingKeyPoint buildingKeyPoint = BuildingKeyPoint::None);
    /// The same for any row and stage; needs no running game.
    static std::optional<BuildingBaseData> GetBuildingBaseData(
        const BuildingInfoCfg& info, int level, int stage,
        BuildingKeyPoint buildingKeyPoint = BuildingKeyPoint::None);
    /// 0 when a table row is missing.
    static int GetMaxLevel(const BuildingInfoCfg& info);
    /// Incomes, prices and coin targets are a fifth higher once the opening islands are behind.
    static double StageFactor(int stage);

    /// What the island earns a second, counting buildings worked by hand as if they never waited.
    static BigDouble CalcPerSecondCoins();
    /// The unit of coin-task targets: the best speed any owned captain reaches in any open
    /// building.
    static BigDouble CalcCoinSpeedBase();
};
