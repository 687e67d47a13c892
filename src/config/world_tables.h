#pragma once

#include "config/config_table.h"

/// A stage of the new world; ids run from 2001 and are island ids too.
struct NewWolrdCfg {
    RECORD(NewWolrdCfg);
    int FIELD(ID);
    int FIELD(unlockStage);
    int FIELD(buffCountry1);
    int FIELD(buffCountry2);
    float FIELD(buffValue1);
    float FIELD(buffValue2);
    std::vector<int> FIELD(taskFinishCount);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using NewWolrdCfgMgr = ConfigTable<&NewWolrdCfg::ID>;

/// A boost that such a stage can roll.
struct NewWolrdTalentBoostCfg {
    RECORD(NewWolrdTalentBoostCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(country);
    int FIELD(managerType);
    int FIELD(produce);
    int FIELD(interval);
    int FIELD(cost);
    int FIELD(weight);
    std::string FIELD(desc);
};
using NewWolrdTalentBoostCfgMgr = ConfigTable<&NewWolrdTalentBoostCfg::ID>;

/// A slot that rolls one boost.
struct NewWolrdTalentGroupCfg {
    RECORD(NewWolrdTalentGroupCfg);
    int FIELD(ID);
    int FIELD(group1);
    int FIELD(group2);
};
using NewWolrdTalentGroupCfgMgr = ConfigTable<&NewWolrdTalentGroupCfg::ID>;

/// A level of the conquest game.
struct OcupyStageCfg {
    RECORD(OcupyStageCfg);
    int FIELD(ID);
    int FIELD(level);
    std::string FIELD(stars);
    int FIELD(time);
    int FIELD(propId1);
    int FIELD(num1);
    int FIELD(propId2);
    int FIELD(num2);
    int FIELD(propId3);
    int FIELD(num3);
    bool FIELD(isDouble);
};
using OcupyStageCfgMgr = ConfigTable<&OcupyStageCfg::ID>;

/// A chest of the conquest's star track: it opens once the window's levels hold `stars` stars.
struct OcupyStarRewardCfg {
    RECORD(OcupyStarRewardCfg);
    int FIELD(ID);
    int FIELD(stars);
    int FIELD(propId);
    int FIELD(num);
};
using OcupyStarRewardCfgMgr = ConfigTable<&OcupyStarRewardCfg::ID>;

/// A trade route.
struct TradeCfg {
    RECORD(TradeCfg);
    int FIELD(ID);
    std::string FIELD(title);
    std::string FIELD(desc);
    int FIELD(cardNum);
    int FIELD(weight);
    int FIELD(startStage);
    int FIELD(endStage);
    std::vector<int> FIELD(starFix);
    std::vector<int> FIELD(country);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using TradeCfgMgr = ConfigTable<&TradeCfg::ID>;

/// Which routes a trader of some standing is offered.
struct TradeRankCfg {
    RECORD(TradeRankCfg);
    int FIELD(ID);
    int FIELD(cardStarMax);
    int FIELD(cardNum);
    int FIELD(completeAll);
    std::vector<float> FIELD(condition);
    std::vector<int> FIELD(quality);
    std::vector<float> FIELD(rewardMultiple);
};
using TradeRankCfgMgr = ConfigTable<&TradeRankCfg::ID>;
