/*
 * Lays out a styled text within its node and draws it as textured quads. Characters are parsed
 * from the text, then fitted to the node's box, then drawn letter by letter; each stage is
 * computed when first needed and kept in `Cache`. The setters empty that cache through
 * `Invalidate` when a value really changes, so code that alters `text` or `style` must go the same
 * way. `Draw` lays down the shadow first, then the outlines, then the letters.
 */
#include "engine/text/text.h"

#include "base/strings.h"
#include "engine/draw/draw_list.h"
#include "engine/text/distance_field.h"
#include "engine/text/text_layout.h"

namespace {

constexpr float kBoldWeight = 0.014f;
// How far a letter leans to the right for each unit of height; the baseline stays in place.
constexpr float kItalicSlant = 0.2f;

/// The furthest that a glyph can be grown, in font sizes.
constexpr float kWidestGrowth = (DistanceField::kReachOutside - 2) / Glyph::kTexelsPerSize;

// Weighs the channels by how bright the eye finds them and leaves alpha alone.
Color GreyOf(Color color) {
    const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {light, light, light, color.a};
}

/// Draws a letter grown outwards by `growth`: that is all an outline is.
void DrawLetter(Painter& painter, const TextLayout::Letter& letter, Vec2 origin, float growth,
                Color color) {
    // Returning before `GetPicture` keeps blanks from taking up room in the atlas.
    if (letter.glyph->ink.IsEmpty()) return;
    const Glyph::Picture& picture = letter.glyph->GetPicture();
    const float size = letter.character.size;
    // Maps glyph space, in font sizes from the pen on the baseline, to the screen.
    const Transform toScreen =
        painter.toScreen * Transform{{size, 0},
                                     {letter.character.italic ? size * kItalicSlant : 0, size},
                                     origin + letter.pen};

    const float weight = letter.glyph->extraWeight + (letter.character.bold ? kBoldWeight : 0);
    // Everything is brought to font sizes before the cap: at size 20 an outline of 3 is 0.15, and
    // with bold 0.164, below the cap of 14 / 64 = 0.219.
    const float grown = std::min(growth / size + weight, kWidestGrowth);
    // The root of the area that one font size squared covers on screen. Turning or slanting a
    // letter does not change it.
    const float pixelsPerSize = std::sqrt(std::abs(toScreen.xAxis.Cross(toScreen.yAxis)));
    const float pixelsPerTexel = pixelsPerSize / Glyph::kTexelsPerSize;
    // A slope and an offset: for a field value v from 0 to 1, v * x + y is the distance inside the
    // grown edge in screen pixels, plus a half. Without growth, the shape's edge lies at v = 16 /
    // 20 = 0.8 and gives exactly 0.5.
    const Vec2 coverage{
        (DistanceField::kReachOutside + DistanceField::kReachInside) * pixelsPerTexel,
        grown * pixelsPerSize - DistanceField::kReachOutside * pixelsPerTexel + 0.5f};

    // One screen pixel more than the ink leaves room for a soft edge. Cutting to the picture's
    // bounds keeps the texture coordinates from straying into neighbouring glyphs.
    const Rect quad =
        letter.glyph->ink.Grown(grown + 1 / pixelsPerSize).Intersection(picture.bounds);
    const auto bytes =
        DrawVertex::Pack(painter.brush.grey ? GreyOf(color) : color, painter.brush.blend);
    const auto corner = [&](float x, float y) {
        const Vec2 within = (Vec2{x, y} - picture.bounds.min) / picture.bounds.Size();
        return DrawVertex{toScreen.Apply(Vec2{x, y}), picture.uv.At(within), coverage, bytes, {}};
    };
    const DrawVertex corners[] = {corner(quad.min.x, quad.min.y), corner(quad.max.x, quad.min.y),
                                  corner(quad.max.x, quad.max.y), corner(quad.min.x, quad.max.y)};
    painter.List().Add({picture.texture, Shader::Letters, painter.clip}, corners, DrawList::kQuad);
}

}  // namespace

// Everything here follows from the text, the style and the node's size.
struct Text::Cache {
    const std::vector<StyledCharacter>& Characters(const Text& owner) {
        if (!characters) characters = ParseRichText(owner.text, owner.style.size, owner.style.rich);
        return *characters;
    }

    std::optional<std::vector<StyledCharacter>> characters;
    std::optional<float> preferredWidth;
    /// The width last asked about, and the height that it needs.
    std::optional<Vec2> preferredWrapped;
    std::optional<TextLayout> fitted;
    // The node size that `fitted` was made for; it has no meaning while `fitted` is empty.
    Vec2 fittedBox;
};

Text::Text() : cache(std::make_unique<Cache>()) {}

// Defined below `Cache`, whose full type is needed to delete one.
Text::~Text() = default;

void Text::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    Invalidate();
}

// Goes through the parsed characters, so tags that were applied are gone, tabs are spaces and
// carriage returns are dropped.
std::string Text::PlainText() const {
    std::string plain;
    for (const StyledCharacter& character : cache->Characters(*this)) {
        AppendUtf8(plain, character.code);
    }
    return plain;
}

void Text::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value) Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) Invalidate();
}

void Text::SetAlign(TextAlign align) {
    if (std::exchange(style.align, align) != align) Invalidate();
}

void Text::SetRich(bool rich) {
    if (std::exchange(style.rich, rich) != rich) Invalidate();
}

// Also called before the text belongs to a node, when there is no layout to mark.
void Text::Invalidate() {
    *cache = {};
    if (GetNode()) GetNode()->MarkLayoutDirty();
}

float Text::PreferredWidth() const {
    if (!cache->preferredWidth) {
        cache->preferredWidth = TextLayout::Set(cache->Characters(*this), style, 1, 0).size.x;
    }
    return *cache->preferredWidth;
}

float Text::PreferredHeight(float width) const {
    // Only the last width is remembered, so asking about two widths in turn sets the text again
    // each time.
    if (!cache->preferredWrapped || cache->preferredWrapped->x != width) {
        cache->preferredWrapped = {
            width, TextLayout::Set(cache->Characters(*this), style, 1, width).size.y};
    }
    return cache->preferredWrapped->y;
}

// Needs a node. The box is compared on every call, so a resized node gets a new fit without
// `Invalidate`. The reference holds only until the next fit or change.
const TextLayout& Text::Fitted() const {
    const Vec2 box = GetNode()->Size();
    if (!cache->fitted || cache->fittedBox != box) {
        cache->fitted = TextLayout::Fit(cache->Characters(*this), style, box);
        cache->fittedBox = box;
    }
    return *cache->fitted;
}

// Pins a point of the text to the same relative point of the box. With `align` at 1, a text 80
// wide in a box 200 wide starts at 100 - 40 = 60 from the left edge.
Rect Text::InkRect() const {
    const Vec2 alignment{float(style.align) / 2, 1 - float(style.valign) / 2};
    const Vec2 size = Fitted().size;
    return Rect::FromSize(GetNode()->LocalRect().At(alignment) - size * alignment, size);
}

// The top left corner, since y points up; the letters' pens are counted from here.
Vec2 Text::Origin() const {
    return InkRect().At({0, 1});
}

bool Text::Overflows() const {
    return !text.empty() && !Fitted().FitsIn(GetNode()->Size());
}

// A missing character is listed as often as it occurs.
std::string Text::MissingGlyphs() const {
    std::string missing;
    for (const StyledCharacter& character : cache->Characters(*this)) {
        if (Glyph::Of(style.face, character.code).missing) AppendUtf8(missing, character.code);
    }
    return missing;
}

Vec2 Text::CaretPosition(size_t byteOffset) const {
    const auto letter = std::ranges::find_if(Fitted().letters, [byteOffset](const auto& each) {
        return each.character.byteOffset >= byteOffset;
    });
    // Half the height of a capital lifts the point from the baseline to the middle of the letter,
    // at that letter's own size.
    return Origin() + letter->pen +
           Vec2{0, letter->character.size * Glyph::CapHeight(style.face) / 2};
}

// Half a font size covers the growth of letters at the style's size, which `DrawLetter` caps at
// 0.219 sizes; the shadow's drop comes on top.
std::optional<Rect> Text::DrawnBounds() const {
    return InkRect().Grown(style.size / 2 + style.shadow);
}

// All outlines go down before any letter, so that no outline cuts into its neighbour.
void Text::Draw(Painter& painter) {
    const TextLayout& layout = Fitted();
    // Only the drawing is cut short, not the layout, so letters stay in place as more of them are
    // shown.
    const auto letters =
        std::span(layout.letters).first(std::min(layout.letters.size(), size_t(visibleCharacters)));
    const Vec2 origin = Origin();
    const Color tint = painter.brush.tint;

    // The outline fades sooner than the letters, or it would show through them.
    const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * tint.a * tint.a);
    // The outline follows the scale of the fit, so a text shrunk to its box keeps its proportions.
    const auto drawOutline = [&](Vec2 at) {
        for (const auto& letter : letters) {
            DrawLetter(painter, letter, at, style.outline * layout.scale, rim);
        }
    };
    // The shadow is the outline's shape moved down. Without an outline it is the plain letter in
    // the outline's colour.
    if (style.shadow > 0) drawOutline(origin - Vec2{0, style.shadow * layout.scale});
    if (style.outline > 0) drawOutline(origin);

    // A tag's colour replaces the tint but still fades with it: alpha 0.8 under a tint of 0.5
    // gives 0.4.
    for (const auto& letter : letters) {
        const std::optional<Color>& own = letter.character.color;
        DrawLetter(painter, letter, origin, 0, own ? own->WithAlpha(own->a * tint.a) : tint);
    }
}

// The twin lays the text out afresh for its own node; `visibleCharacters` is not carried over.
void Text::CopyLookTo(Node& twin) const {
    Text* copy = twin.Add<Text>();
    copy->SetBrush(GetBrush());
    copy->SetStyle(style);
    copy->SetText(text);
}
