#pragma once

#include "shell/closed_feature.h"

/// The treasure pass: missions earn levels, and levels earn rewards.
class ActivityTreasureMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityTreasureMgr> beats{
        .second = &ActivityTreasureMgr::TickPerSecond,
        .stageChange = &ActivityTreasureMgr::StageChange};

    void StageModelChange() {}
};
