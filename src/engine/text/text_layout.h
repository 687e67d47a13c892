#pragma once

#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

/// A text broken into lines and set. Its top left corner is the origin, so y is negative.
struct TextLayout {
    struct Letter {
        StyledCharacter character;
        const Glyph* glyph;
        /// On the baseline.
        Vec2 pen;
        float advance;
    };

    /// At `scale` times the style's size. Wraps at `width` if the style wraps and that is above 0.
    static TextLayout Set(std::span<const StyledCharacter> text, const TextStyle& style,
                          float scale, float width);
    /// As large as the style lets it be within `box`; shortened with "…" if the style says so.
    static TextLayout Fit(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box);

    bool FitsIn(Vec2 box) const;

    /// One for each character, and a last one where the text ends.
    std::vector<Letter> letters;
    Vec2 size;
    float scale = 1;
    /// The part of the height that is air above and below the letters.
    float leading = 0;
    bool splitsWord = false;
};
