#pragma once

#include <deque>

#include "engine/layout/layout.h"

class Skeleton;

/// Lets the figure of an entry idle, and act at random intervals.
class EntryAnimation : public Component {
public:
    static constexpr const char* Idle = "daiji";
    static constexpr const char* Play = "donghua";

    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a one-shot effect as often as asked, on as many copies of the first figure below its node
/// as are playing at once.
class SkeletonGraphicEffectPlay : public Component {
public:
    /// Answers the copy that plays.
    Skeleton* PlayEffect();

    void Configure(LayoutAttributes& attributes) override;

    std::string playName = "animation";

private:
    Skeleton* effectSke = nullptr;
    std::deque<Skeleton*> effctQueue;
};

/// Hides its node when its particles have died down.
class BhvParticleAutoHide : public Component {
public:
    void LateUpdate() override;
};
