#pragma once

#include "shell/closed_feature.h"

/// Surprise gifts that drift across the map now and then.
class SupriseRewardMgr : public ClosedFeature {
public:
    void HideSupriseReward() {}
};
