#pragma once

#include "modes/arena/player_profile_vo.h"

/// One row of an event's leaderboard.
struct EventRankVo {
    int64_t rank = 1;
    int64_t playerId = 0;
    std::string name;
    double score = 0;
    int stage = 0;
    PlayerAvatarPack playerAvatarPack;

    bool IsSelf() const;
};
