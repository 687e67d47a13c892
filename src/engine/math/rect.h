/*
 * Describes upright rectangles by two corners, and the edge distances that shrink them. The
 * methods change nothing in place: each answers with a new value. Nothing puts the corners in
 * order, so a result may have `max` below `min`, which `IsEmpty` reports.
 */
#pragma once

#include "engine/math/vec2.h"

/// Distances from the four edges of a rectangle: padding, or the borders of a nine-slice.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// An upright rectangle from its bottom-left corner `min` to its top-right corner `max`.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2, center + size / 2};
    }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    constexpr bool Contains(Vec2 p) const {
        // Points on the edge count as inside, so neighbours share their common edge. `Overlaps` is
        // strict instead: rectangles that only touch do not overlap.
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Contains(const Rect& o) const { return Contains(o.min) && Contains(o.max); }
    constexpr bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }

    constexpr Rect Intersection(const Rect& o) const {
        // Rectangles that lie apart give an inverted result: 0 to 2 and 5 to 7 give 5 to 2.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr Rect Union(const Rect& o) const {
        // An empty rectangle still counts. To gather points, start from the first one, not from
        // `Rect{}`, which would pull in (0, 0).
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    constexpr Rect Including(Vec2 p) const { return Union({p, p}); }
    constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    constexpr Rect Shrunk(const Insets& by) const {
        // As y points up, the bottom inset moves `min` and the top one moves `max`.
        return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
    }
    constexpr Rect Grown(float by) const { return Shrunk(Insets::All(-by)); }

    constexpr bool operator==(const Rect&) const = default;
};
