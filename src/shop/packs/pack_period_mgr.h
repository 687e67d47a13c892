#pragma once

#include "shell/closed_feature.h"

/// The packs that come back every day, week and month.
class PackPeriodMgr : public ClosedFeature {
public:
    static constexpr Beats<PackPeriodMgr> beats{.second = &PackPeriodMgr::TickPerSecond,
                                                .stageChange = &PackPeriodMgr::StageChange};
};
