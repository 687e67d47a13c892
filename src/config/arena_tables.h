#pragma once

#include "config/config_table.h"

/// An arena rank. Rows ascend by score.
struct PvPRankCfg {
    RECORD(PvPRankCfg);
    int FIELD(ID);
    std::string FIELD(name);
    int FIELD(rarity);
    std::string FIELD(title);
    int FIELD(subLevel);
    std::string FIELD(icon);
    int FIELD(score);
    int FIELD(rewardBoxId);
    float FIELD(loseProtect);
    int FIELD(seasonRewardDiamons);
    int FIELD(seasonRewardKeyType);
    int FIELD(seasonRewardKeyCount);
    int FIELD(seasonRewardAvator);
};
using PvPRankCfgMgr = ConfigTable<&PvPRankCfg::ID>;

/// A computer opponent. Rows ascend by score and by power.
struct PvPRobotsCfg {
    RECORD(PvPRobotsCfg);
    int FIELD(ID);
    int FIELD(score);
    int FIELD(level);
    int FIELD(star);
    float FIELD(power);
    float FIELD(hp);
    int FIELD(winScore);
    int FIELD(loasScore);
    int FIELD(equipLevel);
    std::vector<int> FIELD(equips2);
    std::vector<int> FIELD(equips3);
    std::vector<int> FIELD(equips1);
};
using PvPRobotsCfgMgr = ConfigTable<&PvPRobotsCfg::ID>;

/// A reward for reaching an arena score, three to a rank.
struct PvPScoreRewardCfg {
    RECORD(PvPScoreRewardCfg);
    int FIELD(ID);
    std::string FIELD(level);
    int FIELD(score);
    int FIELD(rewardType);
    int FIELD(rewardCount);
};
using PvPScoreRewardCfgMgr = ConfigTable<&PvPScoreRewardCfg::ID>;

/// An arena season.
struct PvPSessionsCfg {
    RECORD(PvPSessionsCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(battlePassRewardGroup);
};
using PvPSessionsCfgMgr = ConfigTable<&PvPSessionsCfg::ID>;

/// One level of the season pass.
struct PvPTokenRewardCfg {
    RECORD(PvPTokenRewardCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(level);
    int FIELD(tokenScore);
    int FIELD(rewardType);
    int FIELD(rewardCount);
    int FIELD(rewardParam);
    int FIELD(tokenRewardType);
    int FIELD(tokenRewardCount);
    int FIELD(tokenRewardParam);
};
using PvPTokenRewardCfgMgr = ConfigTable<&PvPTokenRewardCfg::ID>;

/// How computer opponents look, up to the arena score that is the id.
struct RobotSkinCfg {
    RECORD(RobotSkinCfg);
    int FIELD(ID);
    std::vector<int> FIELD(RankList);
    std::vector<int> FIELD(headIcon);
    std::vector<int> FIELD(frameIcon);
};
using RobotSkinCfgMgr = ConfigTable<&RobotSkinCfg::ID>;
