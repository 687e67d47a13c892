#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"

class Image;
class LayoutAttributes;
class Text;

/// How a node arranges its children.
enum class Flow { Overlay, Row, Column, Grid };

enum class Sizing {
    Fit,    ///< as large as the content
    Fixed,  ///< as the layout or the code sets it
    Fill,   ///< as large as the parent allows
};

enum class Alignment { Start, Center, End, Between };

/// The rules by which `LayoutPass` sizes a node and arranges its children.
class LayoutBox : public Component {
public:
    explicit LayoutBox(Flow flow = Flow::Overlay) : flow(flow) {}

    /// Reads the node's size, its place in its parent and the spacing of its children.
    void Configure(LayoutAttributes& attributes) override;

    /// Changes the size, keeping the edge by which the node is anchored where it is.
    void Resize(int axis, float length);

    Flow flow;
    Insets padding;
    Vec2 gap;
    /// Of the children, across the flow and along it.
    Alignment align = Alignment::Center;
    Alignment justify = Alignment::Start;
    /// Of a grid; 0 takes as many as there is room for.
    int columns = 0;

    std::array<Sizing, 2> sizing{Sizing::Fit, Sizing::Fit};
    Vec2 minSize;
    Vec2 maxSize{kUnlimited, kUnlimited};
    Insets margin;
    /// The node's share of what its row or column has left for those that fill.
    float grow = 1;
    std::optional<Alignment> selfAlign;
    /// Placed by its anchor: takes no part in the parent's flow or size.
    bool floats = false;

    /// The content of a leaf.
    Text* text = nullptr;
    Image* image = nullptr;

    /// Where the flow last put the node. It is moved only when this changes, so tweens may move it.
    std::array<std::optional<float>, 2> slot;

private:
    static constexpr float kUnlimited = 1e6f;

    void ReadSize(LayoutAttributes& attributes, int axis);
    void Anchor(LayoutAttributes& attributes);

    /// The point of the node that stays put when it is resized, as a fraction of its size.
    Vec2 heldPoint{0.5f, 0.5f};
};

/// The inset before the content along an axis (left or top), and the one after it.
constexpr float Leading(const Insets& insets, int axis) {
    return axis == 0 ? insets.left : insets.top;
}

constexpr float Trailing(const Insets& insets, int axis) {
    return axis == 0 ? insets.right : insets.bottom;
}
