#pragma once

#include "config/config_table.h"

/// A kind of equipment.
struct EquipCfg {
    RECORD(EquipCfg);
    int FIELD(ID);
    int FIELD(star);
    int FIELD(type);       // slot: weapon, clothing, ring, necklace
    int FIELD(limitType);  // manager type that may wear it, 0 for all
    int FIELD(quality);
    float FIELD(salePrice);
    std::vector<std::string> FIELD(skill);  // each "kind#value"
    std::string FIELD(icon);
    std::string FIELD(name);
    std::string FIELD(descritption);
};
using EquipCfgMgr = ConfigTable<&EquipCfg::ID>;

/// The factors of one equipment level, which multiply those of the star.
struct EquipLevelCfg {
    RECORD(EquipLevelCfg);
    int FIELD(ID);
    float FIELD(power);
    float FIELD(hp);
    float FIELD(produce);
    float FIELD(cost);  // experience to reach the next level
    float FIELD(equipPower);
};
using EquipLevelCfgMgr = ConfigTable<&EquipLevelCfg::ID>;

/// The factors of one equipment grade.
struct EquipStarCfg {
    RECORD(EquipStarCfg);
    int FIELD(ID);
    float FIELD(power);
    float FIELD(hp);
    float FIELD(produce);
    int FIELD(maxLevel);
    float FIELD(equipPower);
    int FIELD(quality);
};
using EquipStarCfgMgr = ConfigTable<&EquipStarCfg::ID>;
