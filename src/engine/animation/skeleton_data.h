#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/painter.h"

/// What a clip can change about a part.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

/// One part at one moment. Moves, turns and scales count from the rest pose.
struct PartPose {
    std::array<float, 6> values{0, 0, 0, 1, 1, 1};
    const Sprite* sprite = nullptr;

    float& operator[](Channel channel) { return values[size_t(channel)]; }
    float operator[](Channel channel) const { return values[size_t(channel)]; }
};

/// A joint with a picture, or without one. All places are those of the figure at rest.
struct SkeletonPart {
    std::string name;
    int parent = -1;
    Vec2 joint;
    /// Where the picture's pivot lies, and how the picture alone is turned and scaled.
    Transform picture;
    PartPose rest;
    Color tint;
    Blend blend = Blend::Normal;
};

struct SkeletonClip {
    /// A curve on one channel of one part; or, with `sprites`, one that picks the part's picture.
    struct Motion {
        int part = 0;
        Channel channel = Channel::X;
        Curve curve;
        std::vector<const Sprite*> sprites;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    void Apply(float time, std::vector<PartPose>& pose) const;

    std::string name;
    float duration = 0;
    std::vector<Motion> motions;
    /// In order of time.
    std::vector<Event> events;
};

/// The parts and clips of a figure, read from content/skeletons; see docs/animation.md.
struct SkeletonData {
    /// Where a skeleton's text finds its pictures and the files that it uses.
    struct Sources {
        std::function<std::optional<std::string>(std::string_view file)> readFile;
        std::function<const Sprite*(std::string_view path)> findSprite;
    };

    /// "Buildings/mill" is content/skeletons/Buildings/mill.skel. Null when there is none, and
    /// when it is broken, which is a logged error. The data lives as long as the process.
    static const SkeletonData* Find(std::string_view path);
    /// Throws `ScriptError` with file and line.
    static SkeletonData Read(std::string_view path, const Sources& sources);

    const SkeletonClip* FindClip(std::string_view name) const;
    /// -1 when there is none.
    int PartIndex(std::string_view name) const;

    std::string path;
    /// Back to front.
    std::vector<SkeletonPart> parts;
    /// Indices of the parts, every parent before its children.
    std::vector<int> parentsFirst;
    std::vector<SkeletonClip> clips;
    float scale = 1;
    /// How long one clip takes to melt into the next.
    float mixSeconds = 0;
};
