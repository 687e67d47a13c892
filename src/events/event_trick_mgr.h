#pragma once

#include "shell/closed_feature.h"

/// An event's trick props, whose levels boost its buildings.
class EventTrickMgr : public ClosedFeature {
public:
    struct Event {
        static constexpr EventKey TrickLevelChange = "TrickLevelChange";
    };

    std::vector<int> TrickLevels() const { return {}; }
};
