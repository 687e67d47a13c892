#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/timeline.h"

/// One clip of a figure's errand: it plays an animation while it goes from one place to another.
struct SkeletonTransformTweenBehaviour {
    enum class TweenType { Linear, Deceleration, Harmonic, Custom };

    float EvaluateCurrentCurve(float time) const;

    TimelineSpan span;
    /// Without a start, it sets out from where the figure stood when the track began.
    Handle<Node> startLocation;
    /// Without an end, it does not move.
    Handle<Node> endLocation;
    bool tweenPosition = true;
    bool tweenRotation = false;
    TweenType tweenType = TweenType::Linear;
    Curve customCurve{{{0, 0}, {1, 1}}};
    /// The skeleton's clip; empty clears the skeleton's track.
    std::string animationReference;
    bool loop = false;
    bool flipX = false;
    /// The figure's sorting order; 0 leaves it.
    int olderInLayer = 0;

    Vec2 startingPosition;
    float startingRotation = 0;
};

/// Walks a figure through a scripted scene. Between clips the figure stands frozen.
class SkeletonTransformTweenTrack : public TimelineTrack {
public:
    SkeletonTransformTweenTrack(Skeleton* figure,
                                std::vector<SkeletonTransformTweenBehaviour> clips,
                                int trackIndex = 0);

    float Duration() const override;
    void ProcessFrame(float time) override;
    void OnPlay() override;
    void OnPause() override;
    void OnStop() override { firstFrameHappened = false; }

private:
    void BlendPlacement(float time);
    void StartAnimation(const SkeletonTransformTweenBehaviour& clip, float time);

    Handle<Skeleton> figure;
    std::vector<SkeletonTransformTweenBehaviour> clips;
    std::vector<float> lastInputWeights;
    int trackIndex;
    bool firstFrameHappened = false;
};

struct SpriteColorBehaviour {
    TimelineSpan span{.duration = 2};
    Color startColor;
    Color endColor;
};

/// Fades a picture's colour clip by clip. After a clip it keeps the colour that the clip left.
class SpriteColorTrace : public TimelineTrack {
public:
    SpriteColorTrace(Graphic* picture, std::vector<SpriteColorBehaviour> clips);

    float Duration() const override;
    void ProcessFrame(float time) override;
    void OnStop() override { defaultColor.reset(); }

private:
    Handle<Graphic> picture;
    std::vector<SpriteColorBehaviour> clips;
    std::vector<float> lastInputWeights;
    std::optional<Color> defaultColor;
    /// When a clip last had weight: tells running past a clip from going back before it.
    float lastTime = 0;
};
