#pragma once

#include "shell/closed_feature.h"

/// The VIP and super-VIP cards.
class VipMgr : public ClosedFeature {
public:
    bool IsCanClaimVipReward() const { return false; }
};
