#pragma once

#include "shell/closed_feature.h"

/// Surprise gifts that drift across the map now and then.
class SupriseRewardMgr : public ClosedFeature {
public:
    static constexpr Beats<SupriseRewardMgr> beats{.second = &SupriseRewardMgr::TickPerSecond};

    void HideSupriseReward() {}
};
