#pragma once

#include <string>

#include "engine/math/rect.h"

class Texture;

/// A picture: a part of a texture that is loaded when it is first drawn. Those that `Resources`
/// hands out live as long as the process.
struct Sprite {
    std::string path;
    /// In design pixels.
    Vec2 size;
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The edges that keep their size when the sprite is stretched, in design pixels.
    Insets border;
    Texture* texture = nullptr;
    /// The texture coordinates of the bottom-left and top-right corners.
    Rect uv{{0, 0}, {1, 1}};

    /// The sprite's own rectangle around its pivot.
    Rect Bounds() const { return Rect::FromSize(-size * pivot, size); }
};
