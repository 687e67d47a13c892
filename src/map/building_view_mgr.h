#pragma once

#include "shell/closed_feature.h"

/// Draws the buildings of the island on screen, and lets their production run.
class BuildingViewMgr : public ClosedFeature {
public:
    void Tick(float dt);
    void Clear() {}
};
