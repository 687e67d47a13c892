#pragma once

#include <set>

#include "ui/guide/guide_step.h"

/// Decides which of a check point's steps are due, from how far the player has come.
class CheckGuideTrigger {
public:
    /// Queues the first group or single step that is due, if any is.
    void CheckGuide(const std::vector<GuideStepCfg>& cfgs);

private:
    static bool TakeGroup(const std::vector<GuideStepData>& steps);
    static bool TakeStep(const GuideStepData& step);

    /// The first steps of the groups that have had their one turn in this run.
    static inline std::set<const GuideStepData*> dictRecord;
};
