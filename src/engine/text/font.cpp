#include "engine/text/font.h"

#include "base/strings.h"
#include "engine/draw/skyline.h"
#include "engine/draw/texture.h"
#include "engine/resources/resources.h"
#include "engine/text/distance_field.h"
#include "engine/text/field_pack.h"

namespace {

constexpr float kPixelsPerSize = GlyphSource::kPixelsPerSize;
constexpr float kChineseExtraWeight = 0.014f;
constexpr char32_t kStandInCharacter = U'□';

/// Pages of distance fields, filled as characters are first drawn.
class GlyphAtlas {
public:
    std::pair<TexturePage*, Rect> Add(DistanceField field) {
        std::optional<Skyline::Spot> spot = room.Place(field.width, field.height);
        if (!spot) {
            TakeNextPage();
            spot = room.Place(field.width, field.height);
        }
        const auto [x, y] = spot.value();
        reached = std::max(reached, y + field.height);
        const Rect uv{Vec2{float(x), float(y + field.height)} / kSide,
                      Vec2{float(x + field.width), float(y)} / kSide};
        auto copy = [bytes = std::move(field.bytes), width = size_t(field.width)](
                        int row, std::span<uint8_t> rows) {
            std::copy_n(&bytes[size_t(row) * width], rows.size(), rows.begin());
        };
        TexturePage& page = pages[inUse - 1];
        page.Write({x, y, field.width, field.height, std::move(copy)});
        return {&page, uv};
    }

    /// A new page is cleared as it is first bound, which takes a software driver some 20 ms of
    /// fresh memory: too long for the frame that happens to fill the last one. Fields fill a page
    /// from the bottom up, so once they reach three-quarters of the way the next is made ready.
    TexturePage* PrepareSpare() {
        if (inUse == 0 || pages.size() > inUse || reached < kSide * 3 / 4) return nullptr;
        TexturePage& spare = pages.emplace_back(kSide, kSide, TexturePage::Format::Distance);
        spare.Fill(0);
        spare.Bind();
        return &spare;
    }

private:
    static constexpr int kSide = 2048;

    void TakeNextPage() {
        if (pages.size() == inUse) {
            pages.emplace_back(kSide, kSide, TexturePage::Format::Distance).Fill(0);
        }
        ++inUse;
        room = Skyline(kSide, kSide);
        reached = 0;
    }

    /// Those in use, and then a spare once the last of them is nearly full.
    std::deque<TexturePage> pages;
    size_t inUse = 0;
    /// Of the last page in use.
    Skyline room{0, 0};
    int reached = 0;
};

GlyphAtlas& Atlas() {
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

/// Made when the game was built, for the characters of its texts.
const FieldPack& Pack() {
    static const auto& pack =
        *new FieldPack(Resources::Root() / "fonts" / "fields", Resources::Root() / "fonts");
    return pack;
}

}  // namespace

/// An open font. Like the glyphs that point to it, it lasts as long as the process.
class FontFile {
public:
    static FontFile* Named(std::string_view name) {
        static auto& files = *new std::map<std::string_view, FontFile>;
        return &files.try_emplace(name, name).first->second;
    }

    explicit FontFile(std::string_view name)
        : name(name), source(Resources::Root() / "fonts" / name) {}

    // The pairs of the texts' characters were measured when the game was built; any other pair
    // is measured here. A character alone is measured once, so that each new pair costs the
    // shaper one call, not four.
    float Kerning(char32_t first, char32_t second) {
        const auto [entry, isNew] = kerning.try_emplace(uint64_t(first) << 32 | second);
        if (isNew) {
            std::optional<int> pixels = Pack().KerningOf(name, first, second);
            if (!pixels) {
                if (!barsWidth) barsWidth = source.WidthBetweenBars({});
                pixels =
                    GlyphSource::Kerning(source.WidthBetweenBars(std::u32string{first, second}),
                                         WidthAlone(first), WidthAlone(second), *barsWidth);
            }
            entry->second = float(*pixels) / kPixelsPerSize;
        }
        return entry->second;
    }

    std::string_view name;
    GlyphSource source;

private:
    int WidthAlone(char32_t code) {
        const auto [entry, isNew] = widthsAlone.try_emplace(code);
        if (isNew) entry->second = source.WidthBetweenBars({&code, 1});
        return entry->second;
    }

    std::unordered_map<uint64_t, float> kerning;
    std::unordered_map<char32_t, int> widthsAlone;
    std::optional<int> barsWidth;
};

const Glyph& Glyph::Of(FontFace face, char32_t code) {
    static auto& glyphs = *new std::unordered_map<uint64_t, Glyph>;
    const auto [entry, isNew] = glyphs.try_emplace(uint64_t(face) << 32 | code);
    Glyph& glyph = entry->second;
    if (!isNew || code < ' ') return glyph;

    for (std::string_view name : GlyphSource::FontsFor(face)) {
        glyph.font = FontFile::Named(name);
        if (glyph.font->source.Has(code)) break;
    }
    if (glyph.font->name == GlyphSource::FontsFor(face).back()) {
        glyph.extraWeight = kChineseExtraWeight;
    }
    glyph.missing = !glyph.font->source.Has(code);
    glyph.code = glyph.missing ? kStandInCharacter : code;

    std::optional<GlyphSource::Metrics> metrics = Pack().MetricsOf(glyph.font->name, glyph.code);
    if (!metrics) metrics = glyph.font->source.MetricsOf(glyph.code);
    glyph.advance = metrics->advance / kPixelsPerSize;
    glyph.ink = {Vec2{float(metrics->left), float(metrics->bottom)} / kPixelsPerSize,
                 Vec2{float(metrics->right), float(metrics->top)} / kPixelsPerSize};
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

TexturePage* Glyph::PrepareSpare() {
    return Atlas().PrepareSpare();
}

float Glyph::KerningBefore(const Glyph& next) const {
    const bool ligature = code == 'f' && (next.code == 'i' || next.code == 'l' || next.code == 'f');
    if (!font || font != next.font || extraWeight > 0 || ligature) return 0;
    return font->Kerning(code, next.code);
}

const Glyph::Picture& Glyph::GetPicture() const {
    if (picture) return *picture;

    std::optional<DistanceField> field = Pack().FieldOf(font->name, code);
    if (!field) field = font->source.FieldOf(code);

    const float margin = DistanceField::kReachOutside / kTexelsPerSize;
    const Vec2 size = Vec2{float(field->width), float(field->height)} / kTexelsPerSize;
    const Rect bounds = Rect::FromSize({ink.min.x - margin, ink.max.y + margin - size.y}, size);

    const auto [texture, uv] = Atlas().Add(std::move(*field));
    return picture.emplace(Picture{texture, uv, bounds});
}
