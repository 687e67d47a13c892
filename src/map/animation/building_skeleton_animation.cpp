/*
 * Plays one skeleton clip per state on top of the base class, which still handles the plot's
 * nodes, timers and decorations. The skeleton is driven directly and not through recorded
 * commands, so pausing has to freeze it here.
 */
#include "map/animation/building_skeleton_animation.h"

#include "engine/layout/layout.h"

REGISTER_COMPONENT(BuildingSkeletonAnimation);

namespace {

constexpr std::string_view kWorkingClip = "donghua";
constexpr std::string_view kClosedClip = "guandian";
constexpr std::string_view kRaisingClip = "jianzhao";
constexpr float kRaisingSpeed = 1.5f;

}  // namespace

void BuildingSkeletonAnimation::NormalAnima() {
    // The unlock puts up the plot's building site, so this has to take it down again.
    BuildingAnimation::NormalAnima();
    if (skeletonAnimation) skeletonAnimation->Loop(kWorkingClip);
}

void BuildingSkeletonAnimation::LockAnima() {
    BuildingAnimation::LockAnima();
    // The base resets only when all three state nodes exist; this cancels a pending unlock without
    // them too. A second reset finds the lists empty.
    ReInit();
    if (skeletonAnimation) skeletonAnimation->Play(kClosedClip);
}

void BuildingSkeletonAnimation::UnLockAnima(Then callBack) {
    // With nothing to animate the callback runs at once, before this method returns, and the state
    // does not change.
    if (!skeletonAnimation) {
        if (callBack) callBack();
        return;
    }
    SetSpeed(kRaisingSpeed);
    skeletonAnimation->Loop(kRaisingClip);
    BuildingAnimation::UnLockAnima(std::move(callBack));
}

void BuildingSkeletonAnimation::Pause() {
    BuildingAnimation::Pause();
    SetSpeed(0);
}

void BuildingSkeletonAnimation::Resume() {
    BuildingAnimation::Resume();
    SetSpeed(1);
}

void BuildingSkeletonAnimation::SetSpeed(float timeScale) {
    if (skeletonAnimation) skeletonAnimation->SetTimeScale(timeScale);
}
