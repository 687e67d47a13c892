#pragma once

#include "shell/closed_feature.h"

/// The three-day race from island to island.
class ActivityStageCompetitionMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityStageCompetitionMgr> beats{
        .second = &ActivityStageCompetitionMgr::TickPerSecond,
        .stageChange = &ActivityStageCompetitionMgr::StageChange};

    bool HasActivity() const { return false; }
};
