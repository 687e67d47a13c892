#pragma once

#include "shell/closed_feature.h"

/// Counts the score of draws towards the milestone rewards.
class RecruitAccumMgr : public ClosedFeature {
public:
    bool HasActivity() const { return false; }
};
