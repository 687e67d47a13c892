#pragma once

#include <cstdint>

#include "engine/math/color.h"

/// Either face falls back on the Chinese one for what it lacks.
enum class FontFace : uint8_t {
    Display,  ///< titles, numbers and buttons
    Body,     ///< reading text
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

/// How a text is set. Lengths are in design pixels.
struct TextStyle {
    FontFace face = FontFace::Body;
    float size = 32;
    /// Above 0, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    /// How far the outline reaches beyond the letters; it shrinks with them.
    float outline = 0;
    Color outlineColor = Color::Hex(0x33200f);
    /// A second outline this far below, which makes a title stand out.
    float shadow = 0;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    /// Reads <b>, <i>, <size=40> and <color=#ffcc00>. Turn it off for what players wrote.
    bool rich = true;
    /// Ends a text that still does not fit with "…".
    bool ellipsis = false;

    bool operator==(const TextStyle&) const = default;
};
