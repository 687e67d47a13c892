#pragma once

#include <vector>

#include "engine/math/vec2.h"

/// A way through points that is walked by distance, so that whatever follows it keeps its speed.
class Polyline {
public:
    explicit Polyline(std::vector<Vec2> points);
    /// A curve without corners that passes through every point.
    static Polyline SmoothThrough(const std::vector<Vec2>& points);

    float Length() const { return distances.back(); }
    /// Stops at both ends.
    Vec2 PointAt(float distance) const;

private:
    std::vector<Vec2> points;
    /// From the start to each point.
    std::vector<float> distances;
};
