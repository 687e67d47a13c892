/*
 * Stores the distance from the start to each corner, so that a point is found by binary search and
 * by interpolation within one leg. Both lists have the same length and at least one entry.
 */
#include "engine/animation/polyline.h"

Polyline::Polyline(std::vector<Vec2> corners) : points(std::move(corners)), distances{0} {
    // An empty way becomes a single default point of length 0, so `front()` and `back()` stay
    // valid.
    if (points.empty()) points.emplace_back();
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }
}

Polyline Polyline::SmoothThrough(const std::vector<Vec2>& points) {
    constexpr int kPiecesPerLeg = 12;
    if (points.size() < 3) return Polyline(points);

    // A Catmull-Rom spline: at each point the curve runs parallel to the line between its
    // neighbours.
    const int last = int(points.size()) - 1;
    // The end points stand in for the neighbours that they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec2> curve;
    for (int leg = 0; leg < last; ++leg) {
        const Vec2 a = at(leg - 1), b = at(leg), c = at(leg + 1), d = at(leg + 2);
        // Each leg leaves out its end, which is the start of the next; the very last point is
        // added after the loop. Three points give 25.
        for (int piece = 0; piece < kPiecesPerLeg; ++piece) {
            const float t = float(piece) / kPiecesPerLeg;
            const Vec2 bend = 2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a);
            curve.push_back(b + t / 2 * (c - a + t * bend));
        }
    }
    curve.push_back(points.back());
    return Polyline(std::move(curve));
}

Vec2 Polyline::PointAt(float distance) const {
    if (distance <= 0) return points.front();
    if (distance >= Length()) return points.back();
    // The first distance beyond the one asked for ends a leg longer than 0, so coinciding points
    // cause no division by zero.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    const float leg = distances[next] - distances[next - 1];
    return Lerp(points[next - 1], points[next], (distance - distances[next - 1]) / leg);
}
