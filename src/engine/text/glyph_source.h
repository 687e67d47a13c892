#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/text/distance_field.h"
#include "engine/text/text_style.h"

struct _TTF_Font;

/// One font file, read at the size that distance fields are made from. The game asks it about a
/// character when that is first shown, and the baker of fields asks it the same way, so that a
/// field made ahead is the one the game would have made.
class GlyphSource {
public:
    /// One glyph's length in a field's texels.
    static constexpr float kTexelsPerSize = 64;
    static constexpr float kPixelsPerSize = kTexelsPerSize * DistanceField::kOversampling;

    /// In pixels at `kPixelsPerSize`, from the pen on the baseline.
    struct Metrics {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        bool operator==(const Metrics&) const = default;
    };

    /// Throws if the file cannot be opened.
    explicit GlyphSource(const std::filesystem::path& file);
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;
    ~GlyphSource();

    /// The fonts that a face tries for a character, in turn: its own first, and the last one
    /// with Chinese, which also draws what no font has.
    static std::span<const std::string_view> FontsFor(FontFace face);

    bool Has(char32_t code) const;
    Metrics MetricsOf(char32_t code) const;
    DistanceField FieldOf(char32_t code) const;
    /// Of characters between two bars, shaped, in pixels. The bars hide overhangs and are kerned
    /// against nothing.
    int WidthBetweenBars(std::u32string_view codes) const;
    /// How much further than its advance the shaper moves the pen after the first of a pair, in
    /// pixels, from the widths between bars of the pair, of each alone and of none. Pairs are
    /// measured, since these fonts keep their kerning where only the shaper reads it.
    static int Kerning(int pair, int first, int second, int none) {
        return pair - first - second + none;
    }

private:
    _TTF_Font* measuring;
    /// SDL_ttf keeps the last few hundred characters that a font rendered, some 50 KiB each, and a
    /// character is rendered only once, for its field. So rendering has a font of its own, which
    /// lets them go at once (they came to 4 MiB at the home screen, and more in Chinese), while
    /// `measuring` keeps what it has measured.
    _TTF_Font* rendering;
};
