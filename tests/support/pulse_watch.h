#pragma once

#include <vector>

#include "rewards/reward_data.h"

class Node;

/// Flies a reward from the middle of the screen, and notes which icons swell as it lands. Look at
/// every frame, for `kLandingSeconds`.
class PulseWatch {
public:
    static constexpr double kLandingSeconds = 2;

    PulseWatch(const RewardData& reward, std::vector<const Node*> icons);
    /// Notes the icons' swell in this frame; never done before the time is up.
    bool Look();

    std::vector<bool> swelled;

private:
    std::vector<const Node*> icons;
};
