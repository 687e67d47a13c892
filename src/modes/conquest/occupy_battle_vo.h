#pragma once

#include "base/fields.h"

/// Progress in the conquest's current (or next) window.
struct OccupyBattleVo {
    RECORD(OccupyBattleVo);
    int FIELD(id);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    bool FIELD(isActive);
    bool FIELD(isTokenBuyed);
    bool FIELD(isBoostActive);
    int FIELD(unlockedMaxLv, 1);
    std::vector<int> FIELD(levelStars);  ///< The best result of each passed level, from level 1.
    std::vector<int> FIELD(doubleRewardsId);
    std::vector<int> FIELD(star1CollectedRewards);
    std::vector<int> FIELD(star2CollectedRewards);
    std::vector<int> FIELD(star3CollectedRewards);
    /// The chests of the star track that were claimed, by id.
    std::vector<int> FIELD(starRewardsCollected);
};
