#pragma once

#include "shell/closed_feature.h"

/// The growth fund: bought once, it pays diamonds as the player sails on.
class GrouthDiamonMgr : public ClosedFeature {
public:
    void CheckActiveStart(int /*stage*/, int /*buildingIndex*/, bool /*skipDialog*/) {}
};
