#pragma once

#include "shell/closed_feature.h"

/// The jigsaw activity: daily tasks earn the pieces of a picture.
class ActivityJigsawMgr : public ClosedFeature {
public:
    static constexpr Beats<ActivityJigsawMgr> beats{.second = &ActivityJigsawMgr::TickPerSecond,
                                                    .stageChange = &ActivityJigsawMgr::StageChange};

    /// Hands over what the last jigsaw left unclaimed, then calls back.
    void ShowLastActivityUnclaimedRewards(const std::function<void()>& callBack) {
        if (callBack) callBack();
    }
};
