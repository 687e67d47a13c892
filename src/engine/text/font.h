#pragma once

#include <optional>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/text/glyph_source.h"
#include "engine/text/text_style.h"

class FontFile;
class TexturePage;

/// One character of one font. Lengths are in font sizes, from the pen on the baseline.
class Glyph {
public:
    static constexpr float kTexelsPerSize = GlyphSource::kTexelsPerSize;

    /// The glyph's distance field, and where it lies.
    struct Picture {
        TexturePage* texture;
        Rect uv;
        Rect bounds;
    };

    /// From the face, or else from the first font that has the character.
    static const Glyph& Of(FontFace face, char32_t code);
    static float CapHeight(FontFace face);
    /// Makes the picture of one more Latin character ahead of need, so that a page which opens
    /// later does not stall on dozens; then those of `PrepareAhead`. False once all are made.
    static bool PrepareAnother();
    /// Has `PrepareAnother` also make the characters of a text that is shown in every language,
    /// after the Latin ones.
    static void PrepareAhead(std::string_view text);
    /// Between frames: once the page of fields in use is three-quarters full, makes the next one,
    /// so that no frame clears a new page itself. Answers the page made, if it made one.
    static TexturePage* PrepareSpare();

    /// How much further than `advance` the pen moves before `next`.
    float KerningBefore(const Glyph& next) const;
    /// Made when first asked for, so measuring a text never draws it.
    const Picture& GetPicture() const;

    char32_t code = 0;
    float advance = 0;
    /// Empty for a blank.
    Rect ink;
    /// Thickens a light font to the weight of the one it stands in for.
    float extraWeight = 0;
    bool missing = false;

private:
    FontFile* font = nullptr;
    mutable std::optional<Picture> picture;
};
