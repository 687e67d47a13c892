/*
 * Drives a figure's placement and animation, and a picture's colour, from clips on a timeline. On
 * each frame a track asks its clips for their weight at the given time, blends their values by it
 * and writes the result to its target. The weights of the frame before are kept, because starting
 * an animation and leaving a colour clip depend on the change and not on the weight itself.
 */
#include "shell/timeline_tracks.h"

#include "base/log.h"

namespace {

template <class Clips>
float EndOfLastClip(const Clips& clips) {
    float end = 0;
    for (const auto& clip : clips) end = std::max(end, clip.span.End());
    return end;
}

/// From (0, 0) to (1, 1), leaving at this slope and arriving level.
float GlideToRest(float t, float startSlope) {
    // A cubic with a fixed end slope of zero. Halfway, a start slope of 0 gives 0.5 and one of
    // about 1.57 gives about 0.70, so the steeper start covers more ground early.
    return startSlope * t * (1 - t) * (1 - t) + t * t * (3 - 2 * t);
}

bool RunsFromZeroToOne(const Curve& curve) {
    const auto isAt = [](const Curve::Key& key, float both) {
        // The tolerance scales with the expected value, so the first key must be exactly 0, 0
        // while the last may be off by a millionth.
        const float tolerance = 0.000001f * both;
        return std::abs(key.time - both) <= tolerance && std::abs(key.value - both) <= tolerance;
    };
    return !curve.keys.empty() && isAt(curve.keys.front(), 0) && isAt(curve.keys.back(), 1);
}

/// Turns are blended as unit quaternions, which in the plane are directions of half the angle.
Vec2 HalfTurnOf(float degrees) {
    return Vec2::FromAngle(degrees / 2);
}

/// A quaternion and its negative are the same turn; this picks the one nearer to `other`.
Vec2 OnSideOf(Vec2 other, Vec2 turn) {
    // Keeps a blend on the short way round. From 10 to 350 degrees the half turns are 5 and 175;
    // their dot product is negative, so the second flips to -5 and the blend covers 20 degrees,
    // not 340.
    return other.Dot(turn) < 0 ? -turn : turn;
}

float WorldRotationOf(const Node* node) {
    return node ? node->Rotation() + WorldRotationOf(node->Parent()) : 0;
}

Color PlusShareOf(Color sum, Color color, float weight) {
    return {sum.r + weight * color.r, sum.g + weight * color.g, sum.b + weight * color.b,
            sum.a + weight * color.a};
}

}  // namespace

float SkeletonTransformTweenBehaviour::EvaluateCurrentCurve(float time) const {
    time = Clamp01(time);
    if (tweenType == TweenType::Linear) return time;
    if (tweenType == TweenType::Deceleration) return GlideToRest(time, 90 * kRadiansPerDegree);
    if (tweenType == TweenType::Harmonic) return GlideToRest(time, 0);
    if (RunsFromZeroToOne(customCurve)) return customCurve.At(time);
    Log::Error("Custom Curve is not normalised.  Curve must start at 0,0 and end at 1,1.");
    // Zero progress holds the clip at its starting placement.
    return 0;
}

SkeletonTransformTweenTrack::SkeletonTransformTweenTrack(
    Skeleton* figure, std::vector<SkeletonTransformTweenBehaviour> clips, int trackIndex)
    : figure(figure), clips(clips), lastInputWeights(clips.size()), trackIndex(trackIndex) {}

float SkeletonTransformTweenTrack::Duration() const {
    return EndOfLastClip(clips);
}

void SkeletonTransformTweenTrack::ProcessFrame(float time) {
    if (!figure) return;
    // Must come before the flag is set: on the first frame, clips without a start location take
    // the figure's present placement as their start, and they keep it from then on.
    BlendPlacement(time);
    firstFrameHappened = true;

    bool anyClipOn = false;
    for (size_t i = 0; i < clips.size(); ++i) {
        const float weight = clips[i].span.WeightAt(time);
        const float lastWeight = std::exchange(lastInputWeights[i], weight);
        // Only the step from zero to a positive weight starts the animation; doing it on each
        // frame would restart it constantly.
        if (lastWeight == 0 && weight > 0) StartAnimation(clips[i], time);
        anyClipOn |= weight > 0;
    }
    figure->SetTimeScale(anyClipOn ? 1 : 0);
}

void SkeletonTransformTweenTrack::BlendPlacement(float time) {
    Node* node = figure->GetNode();
    Vec2 position, turn;
    float positionWeight = 0, turnWeight = 0;
    for (SkeletonTransformTweenBehaviour& clip : clips) {
        if (!clip.endLocation) continue;
        // A clip with a start location reads it anew on each frame, so it follows a moving start.
        if (clip.startLocation || !firstFrameHappened) {
            const Node* start = clip.startLocation ? clip.startLocation.Get() : node;
            clip.startingPosition = start->WorldPosition();
            clip.startingRotation = WorldRotationOf(start);
        }
        const float weight = clip.span.WeightAt(time);
        const float progress =
            Clamp01(clip.EvaluateCurrentCurve((time - clip.span.start) / clip.span.duration));
        if (clip.tweenPosition) {
            position +=
                weight * Lerp(clip.startingPosition, clip.endLocation->WorldPosition(), progress);
            positionWeight += weight;
        }
        if (clip.tweenRotation) {
            const Vec2 from = HalfTurnOf(clip.startingRotation);
            const Vec2 to = OnSideOf(from, HalfTurnOf(WorldRotationOf(clip.endLocation.Get())));
            // Normalised first, because a lerp between two directions is shorter than either and
            // would count for less than its weight.
            turn += weight * OnSideOf(turn, Lerp(from, to, progress).Normalized());
            turnWeight += weight;
        }
    }
    if (positionWeight > 0) node->SetWorldPosition(position);
    if (turnWeight > 0) {
        // The share that the clips leave over goes to the figure's present turn.
        turn += (1 - turnWeight) * HalfTurnOf(WorldRotationOf(node));
        // Doubling undoes the half angle, and taking off the parent's turn makes it local.
        node->SetRotation(2 * turn.Angle() - WorldRotationOf(node->Parent()));
    }
}

void SkeletonTransformTweenTrack::StartAnimation(const SkeletonTransformTweenBehaviour& clip,
                                                 float time) {
    if (clip.flipX ? figure->ScaleX() > 0 : figure->ScaleX() < 0) figure->SetFlipX(clip.flipX);
    // Zero means that the sorting order stays as it is.
    if (clip.olderInLayer != 0) figure->GetNode()->SetSortingOrder(clip.olderInLayer);
    if (clip.animationReference.empty()) {
        figure->ClearTrack(trackIndex);
    } else if (figure->SetAnimation(trackIndex, clip.animationReference, clip.loop)) {
        // Entering in mid-clip must not begin the animation at its start: a local time of 0.5 at
        // speed 2 puts the track at 1.
        figure->SetTrackTime(clip.span.LocalTimeAt(time) * clip.span.speed, trackIndex);
        figure->SetTrackSpeed(clip.span.speed, trackIndex);
    }
}

void SkeletonTransformTweenTrack::OnPlay() {
    if (figure) figure->SetTimeScale(1);
}

void SkeletonTransformTweenTrack::OnPause() {
    if (figure) figure->SetTimeScale(0);
}

SpriteColorTrace::SpriteColorTrace(Graphic* picture, std::vector<SpriteColorBehaviour> clips)
    : picture(picture), clips(clips), lastInputWeights(clips.size()) {}

float SpriteColorTrace::Duration() const {
    return EndOfLastClip(clips);
}

void SpriteColorTrace::ProcessFrame(float time) {
    if (!picture) return;
    // Taken once, before the first colour is written, so it is not tinted by the clips.
    if (!defaultColor) defaultColor = picture->GetColor();

    Color resting = picture->GetColor();
    Color blend = Color::Clear();
    float totalWeight = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& [span, startColor, endColor] = clips[i];
        const float weight = span.WeightAt(time);
        const float progress = Clamp01(span.LocalTimeAt(time) / span.duration);
        blend = PlusShareOf(blend, Lerp(startColor, endColor, progress), weight);
        totalWeight += weight;
        const bool justLeft = std::exchange(lastInputWeights[i], weight) == 1 && weight == 0;
        // Leaving forwards rests on the end colour, leaving backwards on the start colour. This
        // applies to a drop from full weight to zero in one frame; otherwise the picture keeps the
        // colour it has.
        if (justLeft) resting = time > lastTime ? endColor : startColor;
    }
    // Set after the loop, so that the loop compares with the last frame on which a clip was
    // active.
    if (totalWeight > 0) lastTime = time;
    // At a total weight of 0.25 the default colour supplies the other 0.75.
    picture->SetColor(totalWeight > 0 ? PlusShareOf(blend, *defaultColor, 1 - totalWeight)
                                      : resting);
}
