#pragma once

#include "engine/draw/graphic.h"

/// A ribbon of even width along a curve, with its sprite repeated along the way.
class UIDrawLine : public Graphic {
public:
    /// The left and right edge at each joint. `uv.y` counts the repeats of the sprite so far.
    std::vector<MeshVertex> Ribbon() const;
    void Draw(Painter& painter) override;

    const Sprite* lineSprite = nullptr;
    float lineWidth = 10;
    /// The length that one repeat of the sprite covers.
    float perSegDist = 30;
    int segments = 20;
    /// Points by rising x, joined by straight lines.
    std::vector<Vec2> curve{{0, 0}, {200, 200}};

private:
    float HeightAt(float x) const;
};
