#pragma once

#include "shell/closed_feature.h"

/// The gift whose contents the player picks.
class PackDiyMgr : public ClosedFeature {
public:
    static constexpr Beats<PackDiyMgr> beats{.second = &PackDiyMgr::TickPerSecond,
                                             .stageChange = &PackDiyMgr::StageChange};
};
