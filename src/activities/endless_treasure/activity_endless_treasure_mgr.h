#pragma once

#include "shell/closed_feature.h"

/// Endless treasure: a chain of rewards in which each one opens the next.
class ActivityEndlessTreasureMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityEndlessTreasureMgr> beats{
        .frame = &ActivityEndlessTreasureMgr::Tick,
        .second = &ActivityEndlessTreasureMgr::TickPerSecond};
};
