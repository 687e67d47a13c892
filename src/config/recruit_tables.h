#pragma once

#include "config/config_table.h"

/// A way to recruit captains.
struct RecruitCfg {
    RECORD(RecruitCfg);
    int FIELD(ID);
    int FIELD(recruitType);
    int FIELD(propId);
    int FIELD(amount);   // price of one draw, 0 when free
    int FIELD(tokenId);  // ticket accepted instead
    int FIELD(cpi);      // recruit points per draw
    int FIELD(unlockStage);
    int FIELD(cardBagId1);
    int FIELD(cardBagId10);
    int FIELD(cardBagId_luck);
    int FIELD(luckDraw);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::string FIELD(eventType);  // empty unless an event's shop sells it
    std::string FIELD(name);
    std::string FIELD(desc);
    int FIELD(freeInterval);
    int FIELD(bgQuality);
    std::string FIELD(dropRateDesc);
};
using RecruitCfgMgr = ConfigTable<&RecruitCfg::ID>;

/// What one draw gives: one pick from its pool for each entry of chanceBag.
struct CardBagCfg {
    RECORD(CardBagCfg);
    int FIELD(ID);
    std::string FIELD(chanceType);  // the pool
    std::vector<int> FIELD(chanceBag);
};
using CardBagCfgMgr = ConfigTable<&CardBagCfg::ID>;

/// One possible result of a pick.
struct CardChanceCfg {
    RECORD(CardChanceCfg);
    int FIELD(ID);
    std::string FIELD(type);  // the pool
    int FIELD(bag);
    int FIELD(pirate);  // card id or random-card rule
    int FIELD(weight);
    int FIELD(unlockIsland);
    int FIELD(rewardType);  // 0: the card. Otherwise a prop type
    int FIELD(rewardNum);
    int FIELD(rewardParam);
};
using CardChanceCfgMgr = ConfigTable<&CardChanceCfg::ID>;

/// A scripted result that replaces one of a player's first draws.
struct SpecialRecruitCfg {
    RECORD(SpecialRecruitCfg);
    int FIELD(ID);
    int FIELD(islandId);
    int FIELD(index);
    int FIELD(recruitType);
    int FIELD(pirate);
};
using SpecialRecruitCfgMgr = ConfigTable<&SpecialRecruitCfg::ID>;

/// One run of the recruit-points milestones.
struct RecruitActivityCfg {
    RECORD(RecruitActivityCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::vector<int> FIELD(unlockPoint);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using RecruitActivityCfgMgr = ConfigTable<&RecruitActivityCfg::ID>;

/// One possible result of the myth recruitment.
struct RecruitMythCfg {
    RECORD(RecruitMythCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(weight);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using RecruitMythCfgMgr = ConfigTable<&RecruitMythCfg::ID>;
