#pragma once

#include "shell/closed_feature.h"

/// Trade routes: crews of cards sail on orders and come back with rewards.
class TradeMgr : public ClosedFeature {
public:
    static constexpr Beats<TradeMgr> beats{.second = &TradeMgr::TickPerSecond,
                                           .stageChange = &TradeMgr::StageChange};

    struct Event {
        static constexpr EventKey ClaimRewardChange = "ClaimRewardChange";
    };

    bool IsShowRedPoint() const { return false; }
    /// Seconds until the last order under way is done.
    int64_t GetLongestCountDown() const { return 0; }
};
