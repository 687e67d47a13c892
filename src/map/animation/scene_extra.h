#pragma once

#include "engine/animation/skeleton.h"

/// A figure or a piece of scenery that stands still with the rest of its building, even while no
/// script directs it. Given a place `to`, it runs an errand for ever: it plays `go` on the way
/// there and `back` on the way home, and at both ends `stay` for `pause` seconds.
class SceneExtra : public Component {
public:
    void SetMoving(bool moving);

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;

private:
    Skeleton* figure = nullptr;
    float ownTimeScale = 1;

    Vec2 from;
    std::optional<Vec2> to;
    std::string go = "walk";
    std::string back = "walk";
    std::string stay = "idle";
    float pause = 1.8f;
    /// Seconds into the present leg, whose rest comes after the walk.
    float time = 0;
};
