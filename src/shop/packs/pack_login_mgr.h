#pragma once

#include "shell/closed_feature.h"

/// The pack that is bought once and pays on every login.
class PackLoginMgr : public ClosedFeature {
public:
    static constexpr Beats<PackLoginMgr> beats{.second = &PackLoginMgr::TickPerSecond,
                                               .stageChange = &PackLoginMgr::StageChange};
};
