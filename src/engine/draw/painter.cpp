/*
 * Turns sprites, rectangles and meshes into screen-space triangles for the draw list. The other
 * drawing methods only build vertices and indices, and all of them end in `DrawMesh`. There the
 * vertices are moved to the screen, shapes outside the clip are dropped, a texture is chosen by
 * the size on screen, and colour and effects are packed. The painter's current transform, clip and
 * brush apply to whatever is drawn.
 */
#include "engine/draw/painter.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

namespace {

// The order of the bytes is that of `DrawVertex::effects`. A brush has one material, so at most
// one of the three strengths is above zero, while grey can join any of them. Grey is all or
// nothing and ignores the amount; the others scale, so 0.5 gives 127.
DrawVertex::Bytes EffectsOf(const Brush& brush) {
    const auto strength = [&brush](Material material) {
        return uint8_t(brush.material == material ? Clamp01(brush.amount) * 255 : 0);
    };
    const bool grey = brush.grey || brush.material == Material::Grey;
    return {uint8_t(grey ? 255 : 0), strength(Material::White), strength(Material::FlowLight),
            strength(Material::Rounded)};
}

/// How many pixels the whole sprite would cover, going by the first triangle that shows any of it.
float ScreenAreaOf(std::span<const MeshVertex> vertices, std::span<const DrawVertex> corners,
                   std::span<const uint16_t> indices) {
    // Compares a triangle's area on screen with its area in the sprite. Both are doubled by the
    // cross product, which cancels out: 2000 on screen over 0.5 in the sprite means 4000 pixels
    // for the whole sprite.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto area = [triangle = indices.subspan(i, 3)](auto points, auto place) {
            const Vec2 first = points[triangle[0]].*place;
            return std::abs(
                (points[triangle[1]].*place - first).Cross(points[triangle[2]].*place - first));
        };
        const float share = area(vertices, &MeshVertex::uv);
        const float pixels = area(corners, &DrawVertex::position);
        // Triangles that are flat in either space are passed over, which also avoids dividing by
        // zero. If none is left, the size counts as infinite.
        if (share > 0 && pixels > 0) return pixels / share;
    }
    return INFINITY;
}

Texture::Region RegionOf(const Sprite* sprite, float screenArea) {
    // Shapes without a picture take a white texture, so they go the same way as sprites and show
    // just their colour.
    if (!sprite || !sprite->texture) return TexturePage::White().Locate(screenArea);
    const auto [page, uv] = sprite->texture->Locate(screenArea);
    // The sprite's own part is nested in the region that its texture has on the page.
    return {page, {uv.At(sprite->uv.min), uv.At(sprite->uv.max)}};
}

// Corners go round from the minimum, by way of (max x, min y), as `DrawList::kQuad` expects.
std::array<MeshVertex, 4> QuadOf(const Rect& rect, const Rect& part, Color color) {
    return {{{rect.min, part.min, color},
             {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, color},
             {rect.max, part.max, color},
             {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, color}}};
}

/// The four lines each way that cut a rectangle into nine.
std::array<Vec2, 4> CutsOf(const Rect& outer, const Rect& inner) {
    return {outer.min, inner.min, inner.max, outer.max};
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Transform& placement, Color color) {
    auto quad = QuadOf(sprite.Bounds(), {{0, 0}, {1, 1}}, color);
    for (MeshVertex& corner : quad) corner.position = placement.Apply(corner.position);
    DrawMesh(&sprite, quad, DrawList::kQuad);
}

void Painter::DrawRect(const Sprite* sprite, const Rect& rect, Color color, const Rect& part) {
    DrawMesh(sprite, QuadOf(rect, part, color), DrawList::kQuad);
}

// Shrinks the scale until opposite borders fit: borders of 20 and 20 on a length of 30 allow at
// most 0.75. Both axes share the smaller scale, so corners keep their proportions. An axis without
// borders is left out, as it would divide by zero.
float Painter::FittedBorderScale(const Sprite& sprite, Vec2 size, float borderScale) {
    const Vec2 borders = sprite.border.Total();
    for (int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, size[axis] / borders[axis]);
    }
    return borderScale;
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale) {
    if (rect.IsEmpty()) return;
    const float scale = FittedBorderScale(sprite, rect.Size(), borderScale);
    const Rect middle = Rect{{}, sprite.size}.Shrunk(sprite.border);
    // The far cuts are measured back from the far edge, so borders keep their width and only the
    // middle stretches. A sprite 100 wide with borders of 10, drawn 300 wide at scale 1, is cut at
    // 0, 10, 290 and 300, and its picture at 0, 0.1, 0.9 and 1.
    const auto cuts = CutsOf(
        rect, {rect.min + middle.min * scale, rect.max - (sprite.size - middle.max) * scale});
    const auto parts =
        CutsOf({{0, 0}, {1, 1}}, {middle.min / sprite.size, middle.max / sprite.size});

    std::array<MeshVertex, 16> grid;
    for (int i = 0; i < 16; ++i) {
        grid[i] = {{cuts[i % 4].x, cuts[i / 4].y}, {parts[i % 4].x, parts[i / 4].y}};
    }
    static constexpr auto kCells = [] {
        std::array<uint16_t, 9 * 6> indices{};
        auto next = indices.begin();
        // Each cell is named by its first grid corner. With four corners to a row, 3 and 7 end
        // their rows and start no cell; the corner above is 4 further on.
        for (int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            for (int corner : {0, 1, 5, 0, 5, 4}) *next++ = uint16_t(cell + corner);
        }
        return indices;
    }();
    DrawMesh(&sprite, grid, kCells);
}

void Painter::DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                       std::span<const uint16_t> indices) {
    if (vertices.empty()) return;
    // Kept between calls for its capacity; the contents matter only within one call.
    static std::vector<DrawVertex> corners;
    corners.resize(vertices.size());
    // Through plain pointers: a frame draws thousands of meshes, and each checked step counts.
    const MeshVertex* const from = vertices.data();
    DrawVertex* const to = corners.data();
    const size_t count = vertices.size();
    // Bounds grow from the first point, since starting from a default rectangle would draw in the
    // origin.
    const Vec2 first = toScreen.Apply(from[0].position);
    Rect bounds{first, first};
    for (size_t i = 0; i < count; ++i) {
        to[i].position = toScreen.Apply(from[i].position);
        bounds = bounds.Including(to[i].position);
    }
    // Before the texture is asked for, so that what is off the screen is never loaded.
    if (!bounds.Overlaps(clip.rect)) return;

    // The size on screen needs every position moved already, so the texture coordinates wait for a
    // second pass.
    const auto [page, uv] = RegionOf(sprite, ScreenAreaOf(vertices, corners, indices));
    const DrawVertex::Bytes effects = EffectsOf(brush);
    DrawVertex::Bytes color{};
    for (size_t i = 0; i < count; ++i) {
        const MeshVertex& vertex = from[i];
        // Packs again only where the colour changes from one vertex to the next. The test for the
        // first vertex comes first, so nothing before the array is read.
        if (i == 0 || vertex.color != from[i - 1].color) {
            color = DrawVertex::Pack(vertex.color * brush.tint, brush.blend);
        }
        to[i] = {to[i].position, uv.At(vertex.uv), vertex.uv, color, effects};
    }
    // An effect with an amount of 0 packs to zeros as well, and so still counts as plain.
    const Shader shader = effects == DrawVertex::Bytes{} ? Shader::Plain : Shader::Effects;
    list.Add({page, shader, clip}, corners, indices, bounds);
}
