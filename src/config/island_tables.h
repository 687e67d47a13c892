#pragma once

#include "config/config_table.h"

/// One stage of the voyage, of the new world or of an event.
struct IslandCfg {
    RECORD(IslandCfg);
    int FIELD(ID);
    int FIELD(seaAreaId);
    int FIELD(rewardId);  // paid on sailing on
    int FIELD(taskCount);
    std::string FIELD(incomeMultiple);  // big number
    int FIELD(loopTaskId);
    std::string FIELD(mapRes);  // layout id
    std::string FIELD(stageTitle);
};
using IslandCfgMgr = ConfigTable<&IslandCfg::ID>;

/// A run of islands on the sea chart, both ends included.
struct SeaAreaCfg {
    RECORD(SeaAreaCfg);
    int FIELD(ID);
    std::string FIELD(name);
    int FIELD(beginId);
    int FIELD(endId);
};
using SeaAreaCfgMgr = ConfigTable<&SeaAreaCfg::ID>;

/// A kind of building.
struct BuildingCfg {
    RECORD(BuildingCfg);
    int FIELD(ID);
    int FIELD(type);  // manager type that can run it
    std::string FIELD(res);
};
using BuildingCfgMgr = ConfigTable<&BuildingCfg::ID>;

/// A building on an island; the id is island x 1000 + slot, from 1 without gaps.
struct BuildingInfoCfg {
    RECORD(BuildingInfoCfg);
    int FIELD(ID);
    int FIELD(buildingId);
    int FIELD(isBattle);
    int FIELD(financialId);
    int FIELD(autoProducePirateLevel);  // manager level at which it works unattended
    std::string FIELD(coins);           // big number: price of unlocking
    std::string FIELD(coinBasic);       // big number: first upgrade, overriding the curve's
    int FIELD(keyPointId);
};
using BuildingInfoCfgMgr = ConfigTable<&BuildingInfoCfg::ID>;

/// The income multiplier of each step of a building's levels.
struct BuildingKeyPointCfg {
    RECORD(BuildingKeyPointCfg);
    int FIELD(ID);
    std::vector<std::string> FIELD(keyPointArr);  // big numbers
};
using BuildingKeyPointCfgMgr = ConfigTable<&BuildingKeyPointCfg::ID>;

/// An income and cost curve of buildings.
struct FinancialCfg {
    RECORD(FinancialCfg);
    int FIELD(ID);
    std::string FIELD(incomeBasic);   // big number, per batch
    int FIELD(intervalBasic);         // seconds per batch
    int FIELD(incomeHelperId);        // list of income multipliers by level
    float FIELD(incomeFactor);        // growth per level past that list
    int FIELD(financialHelperLevel);  // list of step boundaries
    std::string FIELD(expendBasic);   // big number
    float FIELD(expendFactor);        // cost growth per level
};
using FinancialCfgMgr = ConfigTable<&FinancialCfg::ID>;

/// A list of numbers that income and cost curves share.
struct FinancialHelperCfg {
    RECORD(FinancialHelperCfg);
    int FIELD(ID);
    std::vector<float> FIELD(financialArr);
};
using FinancialHelperCfgMgr = ConfigTable<&FinancialHelperCfg::ID>;

/// A line that a map decoration says when tapped.
struct MapObjectPromptCfg {
    RECORD(MapObjectPromptCfg);
    int FIELD(id);
    std::string FIELD(group);
    std::string FIELD(contentKey);
};
using MapObjectPromptCfgMgr = ConfigTable<&MapObjectPromptCfg::id>;
