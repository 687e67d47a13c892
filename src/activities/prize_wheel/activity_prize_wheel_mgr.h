#pragma once

#include "shell/closed_feature.h"

/// The prize wheel.
class ActivityPrizeWheelMgr : public ClosedFeature {
public:
    void AddTicket(int /*count*/) {}
};
