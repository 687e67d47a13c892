#pragma once

#include "shell/closed_feature.h"

/// Sets up a battle, computes it and hands it to the screen.
class BattleMgr : public ClosedFeature {
public:
    static constexpr int MaxUnitCount = 5;

    bool IsInTeam(int /*cardId*/) const { return false; }
};
