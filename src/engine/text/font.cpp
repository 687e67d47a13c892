#include "engine/text/font.h"

#include <SDL_ttf.h>

#include "base/strings.h"
#include "engine/draw/skyline.h"
#include "engine/draw/texture.h"
#include "engine/resources/resources.h"
#include "engine/text/distance_field.h"

namespace {

constexpr float kPixelsPerSize = Glyph::kTexelsPerSize * DistanceField::kOversampling;
constexpr float kChineseExtraWeight = 0.014f;
constexpr char32_t kStandInCharacter = U'□';

/// Pages of distance fields, filled as characters are first drawn.
class GlyphAtlas {
public:
    std::pair<TexturePage*, Rect> Add(DistanceField field) {
        std::optional<Skyline::Spot> spot = room.Place(field.width, field.height);
        if (!spot) {
            pages.emplace_back(kSide, kSide, TexturePage::Format::Distance).Fill(0);
            room = Skyline(kSide, kSide);
            spot = room.Place(field.width, field.height);
        }
        const auto [x, y] = spot.value();
        const Rect uv{Vec2{float(x), float(y + field.height)} / kSide,
                      Vec2{float(x + field.width), float(y)} / kSide};
        auto copy = [bytes = std::move(field.bytes), width = size_t(field.width)](
                        int row, std::span<uint8_t> rows) {
            std::copy_n(&bytes[size_t(row) * width], rows.size(), rows.begin());
        };
        pages.back().Write({x, y, field.width, field.height, std::move(copy)});
        return {&pages.back(), uv};
    }

private:
    static constexpr int kSide = 2048;

    std::deque<TexturePage> pages;
    /// Of the last page.
    Skyline room{0, 0};
};

/// The part of a rendered character that is not empty.
DistanceField::Coverage InkOf(const SDL_Surface& image) {
    const auto* pixels = static_cast<const uint8_t*>(image.pixels);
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
    if (right == 0) return {};
    return {pixels + top * image.pitch + left, right - left, bottom - top, image.pitch};
}

}  // namespace

/// An open font. Like the glyphs that point to it, it lasts as long as the process.
class FontFile {
public:
    static FontFile* Named(const std::string& name) {
        static auto& files = *new std::map<std::string, FontFile>;
        return &files.try_emplace(name, name).first->second;
    }

    explicit FontFile(const std::string& name) : handle(Open(name)), rendering(Open(name)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(handle, code) != 0; }

    /// White on black, at the size that distance fields are made from. SDL_ttf keeps the last few
    /// hundred characters that a font rendered, some 50 KiB each, and a character is rendered only
    /// once, for its distance field. So rendering has a font of its own, which lets them go at
    /// once (they came to 4 MiB at the home screen, and more in Chinese), while `handle` keeps
    /// what it has measured.
    SDL_Surface* Render(char32_t code) const {
        SDL_Surface* image =
            TTF_RenderGlyph32_Shaded(rendering, code, {255, 255, 255, 255}, {0, 0, 0, 255});
        TTF_SetFontSize(rendering, int(kPixelsPerSize));
        return image;
    }

    // These fonts keep their kerning where only the shaper reads it, so pairs are measured. A
    // character alone is measured once, so that each new pair costs the shaper one call, not four.
    float Kerning(char32_t first, char32_t second) {
        const auto [entry, isNew] = kerning.try_emplace(uint64_t(first) << 32 | second);
        if (isNew) {
            if (!barsWidth) barsWidth = Width({});
            const int pair = Width({first, second}) + *barsWidth;
            entry->second = (pair - WidthAlone(first) - WidthAlone(second)) / kPixelsPerSize;
        }
        return entry->second;
    }

    TTF_Font* handle;

private:
    static TTF_Font* Open(const std::string& name) {
        if (!TTF_WasInit()) TTF_Init();
        const auto file = Resources::Root() / "fonts" / name;
        TTF_Font* font = TTF_OpenFont(file.c_str(), int(kPixelsPerSize));
        if (!font) throw std::runtime_error(fmt::format("cannot open the font {}", file.string()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    /// Between two bars, which hide overhangs and are kerned against nothing.
    int Width(std::initializer_list<char32_t> codes) const {
        std::string text = "|";
        for (char32_t code : codes) AppendUtf8(text, code);
        int width = 0;
        TTF_SizeUTF8(handle, (text + "|").c_str(), &width, nullptr);
        return width;
    }

    int WidthAlone(char32_t code) {
        const auto [entry, isNew] = widthsAlone.try_emplace(code);
        if (isNew) entry->second = Width({code});
        return entry->second;
    }

    std::unordered_map<uint64_t, float> kerning;
    std::unordered_map<char32_t, int> widthsAlone;
    std::optional<int> barsWidth;
    TTF_Font* rendering;
};

const Glyph& Glyph::Of(FontFace face, char32_t code) {
    static auto& glyphs = *new std::unordered_map<uint64_t, Glyph>;
    const auto [entry, isNew] = glyphs.try_emplace(uint64_t(face) << 32 | code);
    Glyph& glyph = entry->second;
    if (!isNew || code < ' ') return glyph;

    glyph.font = FontFile::Named(face == FontFace::Display ? "display" : "body");
    if (!glyph.font->Has(code)) glyph.font = FontFile::Named("body");
    if (!glyph.font->Has(code)) {
        glyph.font = FontFile::Named("chinese");
        glyph.extraWeight = kChineseExtraWeight;
    }
    glyph.missing = !glyph.font->Has(code);
    glyph.code = glyph.missing ? kStandInCharacter : code;

    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(glyph.font->handle, glyph.code, &left, &right, &bottom, &top, &advance);
    glyph.advance = advance / kPixelsPerSize;
    glyph.ink = {Vec2{float(left), float(bottom)} / kPixelsPerSize,
                 Vec2{float(right), float(top)} / kPixelsPerSize};
    return glyph;
}

float Glyph::CapHeight(FontFace face) {
    return Of(face, 'H').ink.max.y;
}

namespace {

constexpr char32_t kFirstLatin = '!';
constexpr char32_t kLastLatin = '~';

std::u32string& PreparedAhead() {
    static auto& codes = *new std::u32string;
    return codes;
}

}  // namespace

bool Glyph::PrepareAnother() {
    static char32_t nextLatin = kFirstLatin;
    static size_t nextAhead = 0;
    char32_t code;
    if (nextLatin <= kLastLatin) {
        code = nextLatin++;
    } else if (nextAhead < PreparedAhead().size()) {
        code = PreparedAhead()[nextAhead++];
    } else {
        return false;
    }
    for (FontFace face : {FontFace::Display, FontFace::Body}) Of(face, code).GetPicture();
    return true;
}

void Glyph::PrepareAhead(std::string_view text) {
    std::u32string& codes = PreparedAhead();
    for (size_t position = 0; position < text.size();) {
        const char32_t code = DecodeUtf8(text, position);
        const bool isLatin = code >= kFirstLatin && code <= kLastLatin;
        if (code > ' ' && !isLatin && codes.find(code) == std::u32string::npos) codes += code;
    }
}

float Glyph::KerningBefore(const Glyph& next) const {
    const bool ligature = code == 'f' && (next.code == 'i' || next.code == 'l' || next.code == 'f');
    if (!font || font != next.font || extraWeight > 0 || ligature) return 0;
    return font->Kerning(code, next.code);
}

const Glyph::Picture& Glyph::GetPicture() const {
    if (picture) return *picture;

    SDL_Surface* image = font->Render(code);
    DistanceField field(image ? InkOf(*image) : DistanceField::Coverage{});
    SDL_FreeSurface(image);

    const float margin = DistanceField::kReachOutside / kTexelsPerSize;
    const Vec2 size = Vec2{float(field.width), float(field.height)} / kTexelsPerSize;
    const Rect bounds = Rect::FromSize({ink.min.x - margin, ink.max.y + margin - size.y}, size);

    static auto& atlas = *new GlyphAtlas;
    const auto [texture, uv] = atlas.Add(std::move(field));
    return picture.emplace(Picture{texture, uv, bounds});
}
