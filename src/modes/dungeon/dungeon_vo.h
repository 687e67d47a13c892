#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// Progress in the dungeon's current (or next) window.
struct DungeonVo {
    RECORD(DungeonVo);
    int FIELD(id);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    bool FIELD(isActive);
    bool FIELD(isTokenBuyed);
    int FIELD(curLevel, 1);  ///< The next to play.
    std::vector<int> FIELD(doubleRewardsId);
    std::vector<std::string> FIELD(challengeCollectedRewards);
    /// Written by no rule now; kept so that an older record reads and saves back whole.
    SerializationDict<std::string, int> FIELD(rewardClaimState);
};
