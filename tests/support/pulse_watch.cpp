#include "support/pulse_watch.h"

#include "engine/scene/node.h"
#include "rewards/ui/reward_fly_mgr.h"

namespace {

/// Well above rest and within the pulse's top, so that only a pulse reaches it.
constexpr float kSwollen = 1.2f;

}  // namespace

PulseWatch::PulseWatch(const RewardData& reward, std::vector<const Node*> icons)
    : swelled(icons.size()), icons(std::move(icons)) {
    RewardFlyMgr::FlyReward(reward, Vec2{960, 540});
}

bool PulseWatch::Look() {
    for (size_t i = 0; i < icons.size(); ++i) {
        swelled[i] = swelled[i] || icons[i]->Scale().x > kSwollen;
    }
    return false;
}
