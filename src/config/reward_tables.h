#pragma once

#include "config/config_table.h"

/// A kind of item, currency or reward.
struct PropCfg {
    RECORD(PropCfg);
    int FIELD(ID);
    int FIELD(quality);
    int FIELD(type);
    int FIELD(useType);  // 0: cannot be used from the bag
    int FIELD(useParam);
    std::string FIELD(name);
    std::string FIELD(desc);
    std::string FIELD(icon);
};
using PropCfgMgr = ConfigTable<&PropCfg::ID>;

/// A named reward: three parallel lists of prop type, amount and parameter.
struct RewardCfg {
    RECORD(RewardCfg);
    int FIELD(ID);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using RewardCfgMgr = ConfigTable<&RewardCfg::ID>;

/// A box. Opening it draws once from its pool for each entry of rewardGroup.
struct BoxPropCfg {
    RECORD(BoxPropCfg);
    int FIELD(ID);
    std::string FIELD(groupType);  // the pool
    std::vector<int> FIELD(rewardGroup);
    int FIELD(type);
    int FIELD(quality);
    std::string FIELD(icon);
};
using BoxPropCfgMgr = ConfigTable<&BoxPropCfg::ID>;

/// One possible content of a box pool.
struct BoxPropRewardCfg {
    RECORD(BoxPropRewardCfg);
    int FIELD(ID);
    std::string FIELD(type);  // the pool
    int FIELD(group);
    int FIELD(weight);
    int FIELD(unlockStreet);  // first stage that can draw it
    int FIELD(relockStreet);  // first stage that no longer can, 0 for none
    int FIELD(unlockWave);
    int FIELD(relockWave);
    int FIELD(unlockGenerator);
    int FIELD(relockGenerator);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using BoxPropRewardCfgMgr = ConfigTable<&BoxPropRewardCfg::ID>;
