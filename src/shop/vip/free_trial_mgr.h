#pragma once

#include "shell/closed_feature.h"

/// The one free day of VIP.
class FreeTrialMgr : public ClosedFeature {
public:
    void CheckShowFreeTrial() {}
};
