#pragma once

#include "shell/closed_feature.h"

/// The card master activity: turn over dealt cards to win a featured captain.
class ActivityCardMasterMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityCardMasterMgr> beats{.second =
                                                            &ActivityCardMasterMgr::TickPerSecond};
};
