/*
 * Draws a curve as a ribbon with a sprite repeated along it. `Ribbon` samples the heights at even
 * steps of x and lays a left and a right vertex at each joint, with `uv.y` counting repeats;
 * `Draw` cuts that into pieces for the painter.
 */
#include "engine/draw/ui_draw_line.h"

// The points must be sorted by x, and there must be at least one, which `Ribbon` checks first.
// Beyond either end the height stays that of the end point.
float UIDrawLine::HeightAt(float x) const {
    const auto next = std::ranges::upper_bound(curve, x, {}, &Vec2::x);
    if (next == curve.begin()) return next->y;
    const Vec2 last = next[-1];
    return next == curve.end() ? last.y : Lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

std::vector<MeshVertex> UIDrawLine::Ribbon() const {
    std::vector<MeshVertex> ribbon;
    if (segments < 2 || curve.empty() || perSegDist <= 0) return ribbon;

    Vec2 previous;
    float length = 0;
    for (int segment = 1; segment <= segments; ++segment) {
        const float x = curve.back().x * segment / segments;
        const Vec2 point{x, HeightAt(x)};
        const Vec2 along = (point - previous).Normalized();
        const auto addJoint = [&](Vec2 at) {
            const Vec2 left = Vec2{-along.y, along.x} * (lineWidth / 2);
            ribbon.push_back({at + left, {0, length / perSegDist}});
            ribbon.push_back({at - left, {1, length / perSegDist}});
        };
        // The first joint needs the first segment's direction, so it waits until here.
        if (segment == 1) addJoint(previous);
        length += Distance(previous, point);
        addJoint(point);
        previous = point;
    }
    return ribbon;
}

// A sprite in an atlas cannot wrap around, so each piece is cut where a repeat ends.
void UIDrawLine::Draw(Painter& painter) {
    static constexpr uint16_t kPiece[] = {0, 1, 2, 1, 2, 3};
    const std::vector<MeshVertex> ribbon = Ribbon();
    for (size_t joint = 0; joint + 3 < ribbon.size(); joint += 2) {
        const float begin = ribbon[joint].uv.y, end = ribbon[joint + 2].uv.y;
        // A stretch from 0.8 to 2.3 becomes 0.8 to 1, 1 to 2 and 2 to 2.3. A stretch without
        // length is skipped, as `corner` would divide by zero.
        for (float repeat = std::floor(begin); repeat < end && begin < end; ++repeat) {
            const auto corner = [&](int side, float v) {
                return MeshVertex{
                    Lerp(ribbon[joint + side].position, ribbon[joint + side + 2].position,
                         (v - begin) / (end - begin)),
                    {float(side), v - repeat}};
            };
            const float from = std::max(begin, repeat), to = std::min(end, repeat + 1);
            const MeshVertex piece[] = {corner(0, from), corner(1, from), corner(0, to),
                                        corner(1, to)};
            painter.DrawMesh(lineSprite, piece, kPiece);
        }
    }
}
