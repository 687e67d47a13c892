/*
 * Turns the settings of images and world sprites into painter calls. An image first fits its
 * sprite to the node's rectangle, then takes one of four ways: a sector, tiles, a nine-sliced bar
 * or a plain rectangle. Straight fills are expressed as a part of the unit square; the plain
 * rectangle applies that part to both the area and the picture, so the picture is uncovered rather
 * than squeezed. Changing an image's sprite also marks its node's layout as dirty.
 */
#include "engine/draw/image.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.At(part.min), rect.At(part.max)};
}

// The part in fractions of the whole: `Right` at 0.25 spans x from 0.75 to 1. The turning methods
// fall to the default too, but `Draw` does not use the result for them.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::Right: return {{1 - amount, 0}, {1, 1}};
        case FillMethod::Bottom: return {{0, 0}, {1, amount}};
        case FillMethod::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// A fan from the middle, out to the rectangle's edge at every eighth of a turn.
void DrawSector(Painter& painter, const Sprite* sprite, const Rect& rect, float amount,
                bool clockwise) {
    std::vector<MeshVertex> fan{{rect.Center(), {0.5f, 0.5f}}};
    std::vector<uint16_t> indices;
    // An amount of 0.3 runs to 3.4, so the rays stand at 0, 45, 90 and 108 degrees and make three
    // triangles. The last ray is held at the exact angle.
    for (int eighth = 0; eighth < amount * 8 + 1; ++eighth) {
        const float turned = std::min(eighth * 45.0f, amount * 360);
        const Vec2 ray = Vec2::FromAngle(90 + (clockwise ? -turned : turned));
        // Dividing by twice the longer component moves the point from the circle to the edge of
        // the unit square: at 45 degrees it becomes the corner (1, 1). With a ray through every
        // corner, the fan's straight outer edges follow the rectangle.
        const Vec2 uv = Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        fan.push_back({rect.At(uv), uv});
        if (eighth > 0) indices.insert(indices.end(), {0, uint16_t(eighth), uint16_t(eighth + 1)});
    }
    painter.DrawMesh(sprite, fan, indices);
}

/// Even a sliver of progress shows both ends of the bar.
void DrawBar(Painter& painter, const Sprite& sprite, const Rect& rect, FillMethod method,
             float amount, float borderScale) {
    const int axis = method == FillMethod::Bottom || method == FillMethod::Top;
    const float scale = Painter::FittedBorderScale(sprite, rect.Size(), borderScale);
    // The share of the length that both borders take. Borders of 10 and 10 on a bar 200 long give
    // 0.1, so a fill of 0.02 is drawn as 0.1.
    const float ends = sprite.border.Total()[axis] * scale / rect.Size()[axis];
    painter.DrawSliced(sprite, PartOf(rect, FilledPart(method, std::max(amount, ends))), scale);
}

void DrawTiles(Painter& painter, const Sprite& sprite, const Rect& rect, float scale) {
    const Vec2 size = sprite.size * scale;
    // Without a positive step the loops below would never end.
    if (size.x <= 0 || size.y <= 0) return;
    for (float y = rect.min.y; y < rect.max.y; y += size.y) {
        for (float x = rect.min.x; x < rect.max.x; x += size.x) {
            // Tiles at the far edges are cut, and show only the same share of the sprite. Tiles 40
            // wide on a width of 100 come out as 40, 40 and 20, the last showing half the picture.
            const Rect tile = Rect::FromSize({x, y}, size).Intersection(rect);
            painter.DrawRect(&sprite, tile, {}, {{}, tile.Size() / size});
        }
    }
}

}  // namespace

void Image::SetSprite(const Sprite* value) {
    Show(sprite, value);
}

void Image::SetSprite(std::string_view path) {
    Show(sprite, Resources::RequireSprite(path));
}

void Image::SetOverrideSprite(const Sprite* value) {
    Show(overrideSprite, value);
}

// The slot is always written, but layout is disturbed only by a real change, and only once the
// image has a node.
void Image::Show(const Sprite*& slot, const Sprite* value) {
    if (std::exchange(slot, value) != value && GetNode()) GetNode()->MarkLayoutDirty();
}

// Written so that NaN also ends up as 0.
void Image::SetFillAmount(float amount) {
    style.fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetNode()->SetSize(NativeSize());
}

void Image::Draw(Painter& painter) {
    const Sprite* shown = ShownSprite();
    Rect rect = GetNode()->LocalRect();
    // The zero fill has to stop here, because `DrawBar` would still show both ends.
    if (IsBlank() || style.fillAmount == 0 || rect.IsEmpty()) return;

    Rect part = kWhole;
    if (shown) {
        const Vec2 stretch = rect.Size() / shown->size;
        if (style.cover) {
            // A square sprite of 100 on a 200 by 100 rectangle stretches by (2, 1), so the part is
            // (1, 0.5): full width and the middle half of the height. `preserveAspect` would
            // instead shrink the rectangle to the middle 100 by 100.
            part = Rect::Around({0.5f, 0.5f}, stretch / std::max(stretch.x, stretch.y));
        } else if (style.preserveAspect) {
            rect = Rect::Around(rect.Center(), shown->size * std::min(stretch.x, stretch.y));
        }
    }

    const bool clockwise = style.fillMethod == FillMethod::Clockwise;
    const Rect filled = FilledPart(style.fillMethod, style.fillAmount);
    // The order decides between settings: a turning fill wins over tiling, and tiling over
    // borders.
    if (clockwise || style.fillMethod == FillMethod::Anticlockwise) {
        DrawSector(painter, shown, rect, style.fillAmount, clockwise);
    } else if (shown && style.tiled) {
        DrawTiles(painter, *shown, PartOf(rect, filled), style.borderScale);
    } else if (shown && shown->border != Insets{}) {
        DrawBar(painter, *shown, rect, style.fillMethod, style.fillAmount, style.borderScale);
    } else {
        painter.DrawRect(shown, PartOf(rect, filled), {}, PartOf(part, filled));
    }
}

void Image::CopyLookTo(Node& twin) const {
    Image* copy = twin.Add<Image>();
    copy->SetBrush(GetBrush());
    // The twin gets the sprite now shown as its own, so an override is not lost, but later changes
    // to it do not reach the twin.
    copy->sprite = ShownSprite();
    copy->style = style;
}

void SpriteRenderer::SetSprite(std::string_view path) {
    sprite = Resources::RequireSprite(path);
}

Transform SpriteRenderer::Placement() const {
    // A negative x scale mirrors the sprite around its pivot; the division turns sprite pixels
    // into world units.
    return Transform::From({}, 0, Vec2{flipX ? -1.0f : 1.0f, 1} / Scene::kPixelsPerUnit);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (sprite) painter.DrawSprite(*sprite, Placement());
}

std::optional<Rect> SpriteRenderer::DrawnBounds() const {
    // Without a sprite this gives a default rectangle, since `nullopt` would stand for bounds that
    // are not known.
    return sprite ? Placement().Apply(sprite->Bounds()) : Rect{};
}

void SpriteRenderer::CopyLookTo(Node& twin) const {
    SpriteRenderer* copy = twin.Add<SpriteRenderer>();
    copy->SetBrush(GetBrush());
    copy->sprite = sprite;
    copy->flipX = flipX;
}
