#pragma once

#include "config/config_table.h"

/// A rung of the ladder (ids from 1) or a building's battle (stage x 100000 + slot).
struct BattleStagesCfg {
    RECORD(BattleStagesCfg);
    int FIELD(ID);
    int FIELD(index);
    int FIELD(scene);
    std::vector<int> FIELD(enermyIds);
    std::vector<int> FIELD(enermyLevels);
    std::vector<int> FIELD(enermyStars);
    std::string FIELD(rum);  // per minute while this is the player's rung
    std::string FIELD(name);
    std::string FIELD(rewardSum);  // big number: rum for winning
    int FIELD(rewardTicket);
    bool FIELD(isBoss);
};
using BattleStagesCfgMgr = ConfigTable<&BattleStagesCfg::ID>;

/// A battle of the island expedition; the id is stage + 1000 x difficulty.
struct IsLandBattleCfg {
    RECORD(IsLandBattleCfg);
    int FIELD(ID);
    std::string FIELD(name);
    std::vector<float> FIELD(levelRatials);
    std::vector<int> FIELD(starRatials);
    float FIELD(challengeRate);
    int FIELD(challengeId);
    float FIELD(recoverRate);
    std::vector<int> FIELD(rewardGroup);
    int FIELD(rewardIslandCoin);
    int FIELD(rewardRumTime);
    int FIELD(rewardTicket);
};
using IsLandBattleCfgMgr = ConfigTable<&IsLandBattleCfg::ID>;

/// A relic that helps for the rest of an expedition.
struct IsLandTreasureCfg {
    RECORD(IsLandTreasureCfg);
    int FIELD(ID);
    std::string FIELD(name);
    int FIELD(quanlity);
    int FIELD(type);
    int FIELD(triggerType);
    float FIELD(buffType);
    int FIELD(targetType);
    std::string FIELD(hitEffectRes);
    std::string FIELD(hitEffectAnimation);
    float FIELD(value);
    std::string FIELD(description);
    bool FIELD(isStack);
    std::string FIELD(icon);
};
using IsLandTreasureCfgMgr = ConfigTable<&IsLandTreasureCfg::ID>;

/// Five enemies that an expedition can meet.
struct IslandEnermyTeamCfg {
    RECORD(IslandEnermyTeamCfg);
    int FIELD(ID);
    std::vector<int> FIELD(cardIds);
};
using IslandEnermyTeamCfgMgr = ConfigTable<&IslandEnermyTeamCfg::ID>;

/// How likely a relic is within its reward group.
struct RewardTreasuresWeightCfg {
    RECORD(RewardTreasuresWeightCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(weight);
};
using RewardTreasuresWeightCfgMgr = ConfigTable<&RewardTreasuresWeightCfg::ID>;

/// How likely a relic is as an advert's reward.
struct AdTreasuresRewardWeightCfg {
    RECORD(AdTreasuresRewardWeightCfg);
    int FIELD(ID);
    int FIELD(weight);
};
using AdTreasuresRewardWeightCfgMgr = ConfigTable<&AdTreasuresRewardWeightCfg::ID>;
