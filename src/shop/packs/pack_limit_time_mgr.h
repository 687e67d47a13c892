#pragma once

#include "shell/closed_feature.h"

/// The packs that are on offer for a short while.
class PackLimitTimeMgr : public ClosedFeature {
public:
    static constexpr Beats<PackLimitTimeMgr> beats{.stageChange = &PackLimitTimeMgr::StageChange};
};
