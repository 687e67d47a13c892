#pragma once

#include "shell/closed_feature.h"

/// The exchange activity: tasks earn tickets for a shop of its own.
class ActivityExchangeMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityExchangeMgr> beats{
        .second = &ActivityExchangeMgr::TickPerSecond,
        .stageChange = &ActivityExchangeMgr::StageChange};
};
