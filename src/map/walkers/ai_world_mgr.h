#pragma once

#include "shell/closed_feature.h"

/// The people who walk about the island.
class AIWorldMgr : public ClosedFeature {
public:
    void BuildingIndexUnlocked(int /*index*/) {}
};
