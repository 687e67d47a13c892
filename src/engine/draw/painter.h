#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/transform.h"
#include "engine/resources/sprite.h"

class DrawList;

enum class Blend : uint8_t { Normal, Additive };

/// Ways to draw a picture other than as it is.
enum class Material : uint8_t {
    Default,
    Grey,
    /// The silhouette in white, mixed in by `Brush::amount`.
    White,
    /// A band of light that sweeps across the picture again and again.
    FlowLight,
    /// Cut to a square with round corners, for a portrait inside a frame.
    Rounded,
};

struct MeshVertex {
    Vec2 position;
    /// (0, 0) is the sprite's bottom left and (1, 1) its top right.
    Vec2 uv;
    Color color;
};

/// How the shapes that follow are painted.
struct Brush {
    /// Multiplies every colour. Starts as the graphic's colour with its groups' alpha.
    Color tint;
    Blend blend = Blend::Normal;
    Material material = Material::Default;
    float amount = 1;
    /// From the grey material, or from a grey node above.
    bool grey = false;
};

/// The part of the screen that may be painted.
struct Clip {
    Rect rect;
    /// The innermost clipping rectangle with round corners, if the radius is above 0.
    Rect rounded;
    float radius = 0;

    bool operator==(const Clip&) const = default;
};

/// What a `Graphic` draws with, in its node's local space. A null sprite is plain white.
class Painter {
public:
    Painter(DrawList& list, const Transform& toScreen, const Clip& clip, const Brush& brush)
        : toScreen(toScreen), clip(clip), brush(brush), list(list) {}

    /// At its own size in design pixels, with its pivot at the origin of `placement`.
    void DrawSprite(const Sprite& sprite, const Transform& placement, Color color = {});
    /// Stretches `part` of the sprite, given in fractions, over `rect`.
    void DrawRect(const Sprite* sprite, const Rect& rect, Color color = {},
                  const Rect& part = {{0, 0}, {1, 1}});
    /// Stretches the middle and keeps the sprite's borders, times `borderScale`.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale = 1);
    /// Three indices make a triangle.
    void DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                  std::span<const uint16_t> indices);

    /// `borderScale`, lowered if need be so that the sprite's borders fit into `size`.
    static float FittedBorderScale(const Sprite& sprite, Vec2 size, float borderScale);

    DrawList& List() const { return list; }

    Transform toScreen;
    Clip clip;
    Brush brush;

private:
    DrawList& list;
};
