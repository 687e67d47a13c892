#pragma once

#include "shell/closed_feature.h"

/// Rewards for logging in on seven days.
class ActivitySevenLoginMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivitySevenLoginMgr> beats{.second =
                                                            &ActivitySevenLoginMgr::TickPerSecond};
};
