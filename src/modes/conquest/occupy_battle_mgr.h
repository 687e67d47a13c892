#pragma once

#include "shell/closed_feature.h"

/// The conquest mini-game and the windows in which it is open.
class OccupyBattleMgr : public ClosedFeature {
public:
    static constexpr Beats<OccupyBattleMgr> beats{.frame = &OccupyBattleMgr::Tick};
};
