#pragma once

#include "shell/closed_feature.h"

/// The prize wheel.
class ActivityPrizeWheelMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityPrizeWheelMgr> beats{
        .second = &ActivityPrizeWheelMgr::TickPerSecond,
        .stageChange = &ActivityPrizeWheelMgr::StageChange};

    void AddTicket(int /*count*/) {}
};
