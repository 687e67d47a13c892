#pragma once

#include "engine/scene/node.h"
#include "rewards/reward_data.h"

/// Lets something that has just been granted fly from a node to its counter.
inline void FlyGain(const RewardData& /*gain*/, const Node& /*from*/) {
    // PENDING(RewardFlyMgr): FlyReward(gain, from's position); then drop this header
}
