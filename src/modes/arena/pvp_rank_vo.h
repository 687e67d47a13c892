#pragma once

#include "modes/arena/player_profile_vo.h"

/// One row of the arena leaderboard.
struct PvpRankVo {
    int rank = 1;
    int64_t playerId = 0;
    std::string name;
    std::string bangName;
    int score = 0;
    int stage = 0;
    PlayerAvatarPack playerAvatarPack;

    bool IsSelf() const;
};
