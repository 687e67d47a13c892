#pragma once

#include "shell/closed_feature.h"

/// The task lines that greet a beginner.
class ActivityMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityMgr> beats{.second = &ActivityMgr::TickPerSecond,
                                              .stageChange = &ActivityMgr::StageChange};
};
