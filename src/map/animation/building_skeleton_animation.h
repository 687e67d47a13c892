#pragma once

#include "map/animation/building_animation.h"

/// A building that needs no script: it is one skeleton, with a clip for each of its three looks.
class BuildingSkeletonAnimation : public BuildingAnimation {
public:
    void NormalAnima() override;
    void LockAnima() override;
    void UnLockAnima(Then callBack) override;
    void Pause() override;
    void Resume() override;

private:
    void SetSpeed(float timeScale);

    Bound<Skeleton> skeletonAnimation{this, "skeletonAnimation", Binding::Optional};
};
