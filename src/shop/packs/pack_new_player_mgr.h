#pragma once

#include "shell/closed_feature.h"

/// The ladder of packs for new players, and the reward for a first purchase.
class PackNewPlayerMgr : public ClosedFeature {
public:
    static constexpr Beats<PackNewPlayerMgr> beats{.stageChange = &PackNewPlayerMgr::StageChange};

    bool HasDatas() const { return false; }
};
