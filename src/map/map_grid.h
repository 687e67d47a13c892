#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

/// The skewed grid on which the islets lie, in world units.
struct MapGrid {
    static constexpr int GridCount = 5;
    static constexpr float GridWidth = 19.2f;
    static constexpr float GridHeight = 10.5f;
    /// How far a row is shifted sideways, and a column upwards, as a share of a step.
    static constexpr float GridGapRatialX = 0.7f;
    static constexpr float GridGapRatialY = 0.38f;

    static constexpr Vec2 kFirstCell{-30, 8};
    static constexpr Vec2 kColumnStep = Vec2{GridWidth, GridHeight* GridGapRatialY} / 2;
    static constexpr Vec2 kRowStep = Vec2{GridWidth * GridGapRatialX, -GridHeight} / 2;

    /// A cell's x is its column and its y its row; rows count towards the viewer.
    static constexpr Vec2 Offset(Vec2 cells) { return kColumnStep * cells.x + kRowStep * cells.y; }
    static constexpr Vec2 Position(Vec2 cell) { return kFirstCell + Offset(cell); }
};

/// Makes its node draw in front of whatever stands farther up the map.
class DepthSorted : public Component {
public:
    /// For whatever has been moved, unless the layout says that it `moves`.
    void Sort();

    void Configure(LayoutAttributes& attributes) override;
    void OnEnable() override { Sort(); }
    void LateUpdate() override { moves ? Sort() : Component::LateUpdate(); }

private:
    bool moves = false;
};
