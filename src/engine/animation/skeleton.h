#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/draw/graphic.h"
#include "engine/math/rect.h"

/// A cut-out figure that plays the clips of its `SkeletonData`, drawn in design pixels around its
/// node's pivot. Clips run while the node is active; one that is played once holds its last pose.
/// Callbacks live as long as the figure, and fall silent when their clip is replaced.
class Skeleton : public Graphic {
public:
    using Callback = std::function<void()>;

    const SkeletonData* Data() const { return data; }
    /// Stops all clips and shows the rest pose. Null shows nothing.
    void SetData(const SkeletonData* value);
    /// By resource path; a missing skeleton is a logged error.
    void SetData(std::string_view path);
    bool HasClip(std::string_view clip) const { return data && data->FindClip(clip); }
    /// 0 for a clip that is not there.
    float ClipDuration(std::string_view clip) const;

    /// These replace the clip of track 0. A missing clip is a logged error and changes nothing.
    bool Play(std::string_view clip, Callback onComplete = {});
    bool Loop(std::string_view clip, Callback onEachCycle = {});
    bool PlayThenLoop(std::string_view once, std::string_view looped);
    /// Higher tracks override the channels that their clips set.
    bool SetAnimation(int track, std::string_view clip, bool loop, Callback onComplete = {});
    void ClearTrack(int track = 0);
    /// Back to the rest pose.
    void ClearTracks();

    /// Empty while the track has none.
    std::string_view CurrentClip(int track = 0) const;
    /// Jumps within the current clip without firing the events on the way.
    void SetTrackTime(float seconds, int track = 0);
    /// Lasts until the track's clip is replaced.
    void SetTrackSpeed(float speed, int track = 0);
    /// Hears the `event` lines of every clip.
    void OnEvent(std::function<void(const std::string& name)> handler) {
        onEvent = std::move(handler);
    }

    /// 0 pauses.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    /// Figures are drawn facing right; a negative x scale turns them round.
    float ScaleX() const { return scaleX; }
    void SetScaleX(float scale) { scaleX = scale; }
    void SetFlipX(bool flipped) { scaleX = flipped ? -1 : 1; }

    /// Where a part's joint is now, in the node's local space: the muzzle, the hand, the head.
    Vec2 JointPosition(std::string_view part) const;
    /// The box, in the node's units, that the clip's shown pictures cover over its whole length.
    /// Empty for a clip that shows nothing or does not exist.
    Rect ClipBounds(std::string_view clip) const;

    /// Moves the clips on at once, as a frame does.
    void Advance(float seconds);

    void Update() override;
    void Draw(Painter& painter) override;
    void CopyLookTo(Node& twin) const override;

protected:
    float unitsPerPixel = 1;

private:
    struct Track {
        const SkeletonClip* clip = nullptr;
        Callback onComplete;
        float time = 0;
        float speed = 1;
        /// Tells a callback's caller whether the callback replaced the clip.
        int take = 0;
        size_t nextEvent = 0;
        bool loop = false;
        bool finished = false;
    };

    /// A part with all that it inherits.
    struct PlacedPart {
        Transform transform;
        float alpha = 1;
    };

    void AdvanceTrack(size_t index, float seconds);
    bool FireDueEvents(size_t index);
    Track* FindTrack(int index);
    std::vector<PartPose> CurrentPose() const;
    std::vector<PlacedPart> Place(const std::vector<PartPose>& pose) const;

    const SkeletonData* data = nullptr;
    std::vector<Track> tracks;
    std::function<void(const std::string&)> onEvent;
    std::vector<PartPose> fadingPose;
    float fadeLeft = 0;
    float timeScale = 1;
    float scaleX = 1;
    int takes = 0;
};

/// A skeleton in the world, at `Scene::kPixelsPerUnit`.
class WorldSkeleton : public Skeleton {
public:
    WorldSkeleton();
};
