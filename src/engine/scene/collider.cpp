/*
 * Answers which running colliders hold a world point. Colliders list themselves while enabled, and
 * a query carries the point into each one's local space, where the outline is kept. An empty
 * outline stands for the node's rectangle.
 */
#include "engine/scene/collider.h"

#include "engine/draw/draw_order.h"

namespace {

constexpr int kCircleCorners = 32;

std::vector<Collider*> runningColliders;

/// A ray from a point inside crosses the outline an odd number of times.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        // A corner level with the point counts as below it, so a ray through a corner is not
        // counted twice. Level edges fail this test, which also keeps the division below from
        // dividing by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

}  // namespace

std::vector<Collider*> Collider::At(Vec2 worldPoint) {
    // Works on a copy, so the shared list keeps its order. Colliders of equal depth stay in the
    // order they were enabled.
    std::vector<Collider*> hits = runningColliders;
    std::erase_if(hits, [worldPoint](Collider* each) { return !each->Contains(worldPoint); });
    std::ranges::stable_sort(hits, std::greater(),
                             [](Collider* hit) { return DrawOrder::DepthOf(*hit->GetNode()); });
    return hits;
}

const std::vector<Collider*>& Collider::All() {
    return runningColliders;
}

void Collider::SetBox(const Rect& box) {
    outline = {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
}

void Collider::SetCircle(Vec2 center, float radius) {
    outline.clear();
    for (int corner = 0; corner < kCircleCorners; ++corner) {
        outline.push_back(center + Vec2::FromAngle(360.0f * corner / kCircleCorners) * radius);
    }
}

void Collider::SetPolygon(std::vector<Vec2> corners) {
    outline = std::move(corners);
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Transform toWorld = GetNode()->LocalToWorld();
    // The inverse of a collapsed transform sends every point to the origin, which would then hit
    // any shape around it.
    if (toWorld.IsCollapsed()) return false;
    const Vec2 point = toWorld.Inverse().Apply(worldPoint);
    return outline.empty() ? GetNode()->LocalRect().Contains(point) : Encloses(outline, point);
}

Rect Collider::LocalBounds() const {
    if (outline.empty()) return GetNode()->LocalRect();
    Rect bounds{outline.front(), outline.front()};
    for (Vec2 corner : outline) bounds = bounds.Including(corner);
    return bounds;
}

void Collider::OnEnable() {
    runningColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(runningColliders, this);
}
