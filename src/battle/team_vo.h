#pragma once

#include "base/fields.h"

/// Five empty slots: a team before any card has joined it.
inline std::vector<int> EmptyTeam() {
    return std::vector<int>(5, 0);
}

/// A team that the player has put aside for later.
struct TeamVo {
    RECORD(TeamVo);
    std::vector<int> FIELD(ids, EmptyTeam());  ///< A card id per slot, 0 for an empty one.
};
