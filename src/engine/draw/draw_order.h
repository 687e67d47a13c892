#pragma once

#include <vector>

#include "engine/draw/graphic.h"

/// A running graphic with all that it inherits from the nodes above it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Transform toScreen;
    /// The node's rectangle, in local space.
    Rect rect;
    Clip clip;
    float alpha = 1;
    bool grey = false;
    bool touchable = true;

    bool IsHitBy(Vec2 screenPoint) const;
};

/// Flattens the tree into the order in which it is drawn. Touches search it backwards.
class DrawOrder {
public:
    /// The main camera's world, then the canvas: back to front.
    static std::vector<PlacedGraphic> OfScreen();
    /// One subtree alone, with its parent's local space mapped by `parentToScreen`.
    static std::vector<PlacedGraphic> Of(const Node& root, const Transform& parentToScreen,
                                         const Rect& screen);

    /// The front raycast target under a screen point, on the canvas or in the world; or null.
    static Graphic* Pick(Vec2 screenPoint);
    static Graphic* Pick(const std::vector<PlacedGraphic>& order, Vec2 screenPoint);

    /// Compares greater for a node that is drawn later.
    static std::vector<int> DepthOf(const Node& node);

private:
    struct Walk;
};
