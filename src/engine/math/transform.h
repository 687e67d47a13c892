#pragma once

#include "engine/math/rect.h"

/// Carries points from one space into another: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The smallest upright rectangle around the transformed one.
    constexpr Rect Apply(const Rect& rect) const {
        const Vec2 corner = Apply(rect.min);
        return Rect{corner, corner}
            .Including(Apply(rect.max))
            .Including(Apply(Vec2{rect.min.x, rect.max.y}))
            .Including(Apply(Vec2{rect.max.x, rect.min.y}));
    }

    /// `(outer * inner).Apply(p)` is `outer.Apply(inner.Apply(p))`.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    constexpr bool IsCollapsed() const { return xAxis.Cross(yAxis) == 0; }

    /// A collapsed transform has no inverse; everything then maps to the origin.
    constexpr Transform Inverse() const {
        if (IsCollapsed()) return {{}, {}, {}};
        const float area = xAxis.Cross(yAxis);
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
};
