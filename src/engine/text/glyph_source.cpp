/*
 * Reads one font file through SDL_ttf, giving a glyph's measures, its distance field and the
 * shaped width of a text. The file is opened twice at the same size, 256 pixels: `measuring`
 * answers questions and `rendering` draws glyphs for `FieldOf`, so measures and fields share one
 * scale.
 */
#include "engine/text/glyph_source.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "base/strings.h"

namespace {

TTF_Font* Open(const std::filesystem::path& file) {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(file.c_str(), int(GlyphSource::kPixelsPerSize));
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    // Hinting would bend the outlines to fit this one pixel size, while the fields are drawn at
    // many.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// The part of a rendered character that is not empty.
DistanceField::Coverage InkOf(const SDL_Surface& image) {
    const auto* pixels = static_cast<const uint8_t*>(image.pixels);
    // The bounds start inside out, so that the first row with ink sets them all.
    int left = image.w, right = 0, top = image.h, bottom = 0;
    for (int y = 0; y < image.h; ++y) {
        const uint8_t* row = pixels + y * image.pitch;
        int begin = 0, end = image.w;
        while (begin < end && row[begin] == 0) ++begin;
        while (begin < end && row[end - 1] == 0) --end;
        if (begin == end) continue;
        left = std::min(left, begin);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // `right` lies one past the last inked column, so 0 means that no ink was found.
    if (right == 0) return {};
    // This points into the surface's own pixels, so `FieldOf` frees the surface only after the
    // field is made.
    return {pixels + top * image.pitch + left, right - left, bottom - top, image.pitch};
}

}  // namespace

GlyphSource::GlyphSource(const std::filesystem::path& file)
    : measuring(Open(file)), rendering(Open(file)) {}

GlyphSource::~GlyphSource() {
    TTF_CloseFont(measuring);
    TTF_CloseFont(rendering);
}

std::span<const std::string_view> GlyphSource::FontsFor(FontFace face) {
    static constexpr std::array<std::string_view, 3> kTried = {"display", "body", "chinese"};
    // The order also numbers the fonts in the keys of `FieldPack`.
    return std::span(kTried).subspan(face == FontFace::Display ? 0 : 1);
}

bool GlyphSource::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(measuring, code) != 0;
}

GlyphSource::Metrics GlyphSource::MetricsOf(char32_t code) const {
    Metrics metrics;
    TTF_GlyphMetrics32(measuring, code, &metrics.left, &metrics.right, &metrics.bottom,
                       &metrics.top, &metrics.advance);
    return metrics;
}

DistanceField GlyphSource::FieldOf(char32_t code) const {
    // White on black; setting the size again lets go of what the font keeps of it.
    SDL_Surface* image =
        TTF_RenderGlyph32_Shaded(rendering, code, {255, 255, 255, 255}, {0, 0, 0, 255});
    TTF_SetFontSize(rendering, int(kPixelsPerSize));
    DistanceField field(image ? InkOf(*image) : DistanceField::Coverage{});
    SDL_FreeSurface(image);
    return field;
}

// With no codes this measures the bars alone, which `Kerning` adds back because subtracting both
// single widths takes them off twice: 300 - 170 - 160 + 20 = -10.
int GlyphSource::WidthBetweenBars(std::u32string_view codes) const {
    std::string text = "|";
    for (char32_t code : codes) AppendUtf8(text, code);
    text += '|';
    int width = 0;
    TTF_SizeUTF8(measuring, text.c_str(), &width, nullptr);
    return width;
}
