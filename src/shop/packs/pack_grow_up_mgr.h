#pragma once

#include "shell/closed_feature.h"

/// The gift that helps one chosen card to grow.
class PackGrowUpMgr : public ClosedFeature {
public:
    static constexpr Beats<PackGrowUpMgr> beats{.second = &PackGrowUpMgr::TickPerSecond,
                                                .stageChange = &PackGrowUpMgr::StageChange};
};
