#pragma once

#include "shell/closed_feature.h"

/// The three-day race from island to island.
class ActivityStageCompetitionMgr : public ClosedFeature {
public:
    bool HasActivity() const { return false; }
};
