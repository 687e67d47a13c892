#pragma once

#include "engine/scene/node.h"

/// A shape in the world that point queries find. Until given one, it is its node's rectangle.
class Collider : public Component {
public:
    /// The running colliders that hold a world point, the one drawn in front first.
    static std::vector<Collider*> At(Vec2 worldPoint);
    static const std::vector<Collider*>& All();

    /// Shapes are in the node's local space.
    void SetBox(const Rect& box);
    void SetCircle(Vec2 center, float radius);
    void SetPolygon(std::vector<Vec2> corners);

    bool Contains(Vec2 worldPoint) const;
    Rect LocalBounds() const;
    Rect WorldBounds() const { return GetNode()->LocalToWorld().Apply(LocalBounds()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vec2> outline;
};
