#pragma once

#include "shell/closed_feature.h"

/// The daily shop's offers.
class DailyShopMgr : public ClosedFeature {
public:
    struct Event {
        static constexpr EventKey RefreshRedPoint = "RefreshRedPoint";
    };

    bool IsRedShowed() const { return true; }
};
