#pragma once

#include "shell/closed_feature.h"

/// The dungeon mini-game and the windows in which it is open.
class DungeonMgr : public ClosedFeature {
public:
    static constexpr Beats<DungeonMgr> beats{.frame = &DungeonMgr::Tick};
};
