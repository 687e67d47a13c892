#include "engine/draw/draw_list.h"

#include <cstring>

#include "engine/scene/scene.h"

namespace {

/// The screen is cut into this many tiles to tell which shapes may overlap.
constexpr int kTileColumns = 128;
constexpr int kTileRows = 72;
constexpr size_t kTiles = size_t(kTileColumns) * kTileRows;

/// A shader that chooses among textures is slower for each pixel, so shapes that cover more than
/// this share of the screen keep to batches of one texture.
constexpr float kLargeShare = 0.012f;

constexpr float kInvisibleAlpha = 1.0f / 512;

/// How many indices each batch of the last list took. A frame is much like the one before, so a
/// batch starts with room for as many, rather than moving its indices each time they outgrow it.
std::vector<size_t> lastIndexCounts;

}  // namespace

DrawVertex::Bytes DrawVertex::Pack(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return uint8_t(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

DrawList::DrawList(const std::vector<PlacedGraphic>& order)
    : screen(Scene::ScreenSize()),
      tilesPerPixel(Vec2{kTileColumns, kTileRows} / screen),
      topBatchOfTile(kTiles),
      isExact(kTiles),
      otherBatchOfTile(kTiles),
      coveredInTile(std::make_unique_for_overwrite<Covered[]>(kTiles)) {
    // One allocation of the same size in every frame, which the allocator has at hand.
    static size_t mostVertices = 0;
    vertices.reserve(mostVertices);
    batches.reserve(lastIndexCounts.size());
    reachOfBatch.reserve(lastIndexCounts.size());
    for (const PlacedGraphic& placed : order) {
        Brush brush = placed.graphic->GetBrush();
        brush.tint.a *= placed.alpha;
        brush.grey = placed.grey || brush.material == Material::Grey;
        if (brush.tint.a < kInvisibleAlpha || placed.toScreen.IsCollapsed()) continue;

        const std::optional<Rect> bounds = placed.graphic->DrawnBounds();
        if (bounds && !placed.toScreen.Apply(*bounds).Overlaps(placed.clip.rect)) continue;

        Painter painter(*this, placed.toScreen, placed.clip, brush);
        placed.graphic->Draw(painter);
    }
    mostVertices = vertices.capacity();
    lastIndexCounts.resize(batches.size());
    for (size_t index = 0; index < batches.size(); ++index) {
        lastIndexCounts[index] = batches[index].indices.size();
    }
}

void DrawList::Add(const State& state, std::span<const DrawVertex> corners,
                   std::span<const uint16_t> indices) {
    if (corners.empty()) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const DrawVertex& corner : corners) bounds = bounds.Including(corner.position);
    Add(state, corners, indices, bounds);
}

void DrawList::Add(const State& state, std::span<const DrawVertex> corners,
                   std::span<const uint16_t> indices, const Rect& cornersBounds) {
    if (corners.empty()) return;
    const Rect bounds = cornersBounds.Intersection(state.clip.rect);
    if (bounds.IsEmpty()) return;

    const Vec2 share = bounds.Size() / screen;
    const bool isLarge = share.x * share.y > kLargeShare;
    Batch& batch = BatchFor(state, bounds, isLarge);
    batch.hasLargeShape |= isLarge;
    const auto slot = std::ranges::find(batch.textures, state.texture) - batch.textures.begin();
    if (slot == std::ssize(batch.textures)) batch.textures.push_back(state.texture);

    const size_t had = batch.indices.size();
    batch.indices.resize(had + indices.size());
    uint32_t* const added = batch.indices.data() + had;
    const uint16_t* const from = indices.data();
    const auto firstCorner = uint32_t(vertices.size());
    if (indices.size() == std::size(kQuad)) {
        // Most shapes are quads, whose six indices are written without the checks of a loop.
        for (size_t i = 0; i < std::size(kQuad); ++i) added[i] = firstCorner + from[i];
    } else {
        for (size_t i = 0; i < indices.size(); ++i) added[i] = firstCorner + from[i];
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    if (state.shader != Shader::Plain) return;
    for (DrawVertex& added : std::span(vertices).last(corners.size())) {
        added.effects[0] = uint8_t(slot);
    }
}

bool DrawList::Batch::Accepts(const State& shape, bool isLarge) const {
    return shape.shader == shader && shape.clip == clip && TakesTexture(shape.texture, isLarge);
}

bool DrawList::Batch::TakesTexture(const TexturePage* texture, bool isLarge) const {
    const bool hasTexture = std::ranges::find(textures, texture) != textures.end();
    if (hasTexture) return !isLarge || textures.size() == 1;
    return shader == Shader::Plain && !isLarge && !hasLargeShape &&
           textures.size() < kTexturesPerBatch;
}

DrawList::Family& DrawList::FamilyOf(const State& state) {
    // Every shape asks, so the bytes are compared first: the same bytes are the same clip, unless
    // they hold a NaN, and only a zero's sign is different bytes of the same clip.
    const size_t recent = lastFamilyOf[size_t(state.shader)];
    if (recent < families.size() && families[recent].shader == state.shader) {
        const Family& family = families[recent];
        const bool sameBytes = std::memcmp(&family.clip, &state.clip, sizeof(Clip)) == 0;
        if (sameBytes ? family.isClipNumbers : family.clip == state.clip) return families[recent];
    }
    return FindFamily(state);
}

DrawList::Family& DrawList::FindFamily(const State& state) {
    const auto found = std::ranges::find_if(families, [&state](const Family& family) {
        return family.shader == state.shader && family.clip == state.clip;
    });
    const size_t index = size_t(found - families.begin());
    if (found == families.end()) {
        families.push_back({state.shader, state.clip, state.clip == state.clip, {}});
    }
    lastFamilyOf[size_t(state.shader)] = index;
    return families[index];
}

// A shape may be drawn earlier than its turn as long as it passes nothing that it overlaps. So it
// takes the first batch of its family that can take it and comes after every batch that it
// overlaps, or a new batch.
DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& bounds, bool isLarge) {
    const auto tileOf = [this](Vec2 point) {
        return std::pair(std::clamp(int(point.x * tilesPerPixel.x), 0, kTileColumns - 1),
                         std::clamp(int(point.y * tilesPerPixel.y), 0, kTileRows - 1));
    };
    const auto [left, bottom] = tileOf(bounds.min);
    const auto [right, top] = tileOf(bounds.max);
    const size_t width = size_t(right - left) + 1;

    // The batches that can take the shape, in order, as far as a tile has held it back.
    Family& family = FamilyOf(state);
    auto next = family.batches.cbegin();
    const auto firstTakingFrom = [&](uint16_t from) {
        while (next != family.batches.cend() && *next < from) ++next;
        while (next != family.batches.cend() &&
               !batches[*next].TakesTexture(state.texture, isLarge)) {
            ++next;
        }
        return next == family.batches.cend() ? uint16_t(batches.size()) : *next;
    };
    uint16_t chosen = firstTakingFrom(0);

    // A tile holds the shape back until after its last batch, or, where it knows what that batch
    // covers there and the shape lies beside it, until after its other batches. So only a batch
    // later than the one chosen can hold it back, and most shapes lie out of reach of every such
    // batch; then their tiles need no look.
    const TileRange range{left, bottom, right, top};
    bool mayBeHeldBack = false;
    for (size_t later = size_t(chosen) + 1; later < batches.size() && !mayBeHeldBack; ++later) {
        mayBeHeldBack = reachOfBatch[later].Meets(range);
    }
    // A tile whose last batch is not later than the one chosen cannot move it on, and once the
    // latest batch is chosen, or a new one, no tile can.
    const auto overlaps = [&bounds](const Covered& covered) {
        return covered.left < bounds.max.x && bounds.min.x < covered.right &&
               covered.bottom < bounds.max.y && bounds.min.y < covered.top;
    };
    const size_t latest = batches.size() - 1;
    for (int row = bottom; mayBeHeldBack && row <= top && chosen < latest; ++row) {
        const size_t first = size_t(row) * kTileColumns + size_t(left);
        tilesSearched += width;
        const uint16_t* const last = topBatchOfTile.data() + first;
        if (isLarge) {
            // A large shape covers many tiles, so it simply goes after the last batch of each,
            // which the machine compares many at once.
            uint16_t reached = 0;
            for (size_t tile = 0; tile < width; ++tile) {
                reached = last[tile] > reached ? last[tile] : reached;
            }
            if (reached > chosen) chosen = firstTakingFrom(reached);
            continue;
        }
        const uint8_t* const exact = isExact.data() + first;
        const uint16_t* const other = otherBatchOfTile.data() + first;
        const Covered* const covered = coveredInTile.get() + first;
        for (size_t tile = 0; tile < width; ++tile) {
            if (last[tile] <= chosen) continue;
            const bool isBeside = exact[tile] && !overlaps(covered[tile]);
            const uint16_t reached = isBeside ? other[tile] : last[tile];
            if (reached > chosen) chosen = firstTakingFrom(reached);
        }
    }
    if (chosen == batches.size()) {
        family.batches.push_back(chosen);
        batches.push_back({state.shader, state.clip, {}, false, {}});
        reachOfBatch.push_back(range);
        if (chosen < lastIndexCounts.size()) {
            batches.back().indices.reserve(lastIndexCounts[chosen]);
        }
    } else {
        reachOfBatch[chosen] = reachOfBatch[chosen].Including(range);
    }

    // Row by row: the tiles' last batches, whether they are exact, their other batches and what
    // their last batches cover.
    const Covered drawn{bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
    for (int row = bottom; row <= top; ++row) {
        const size_t first = size_t(row) * kTileColumns + size_t(left);
        uint16_t* const last = topBatchOfTile.data() + first;
        uint8_t* const exact = isExact.data() + first;
        if (isLarge) {
            std::fill(last, last + width, chosen);
            std::fill(exact, exact + width, 0);
            continue;
        }
        uint16_t* const other = otherBatchOfTile.data() + first;
        Covered* const covered = coveredInTile.get() + first;
        for (size_t tile = 0; tile < width; ++tile) {
            if (chosen > last[tile]) {
                other[tile] = last[tile];
                last[tile] = chosen;
                covered[tile] = drawn;
                exact[tile] = 1;
            } else if (chosen < last[tile]) {
                other[tile] = std::max(other[tile], chosen);
            } else if (exact[tile]) {
                Covered& known = covered[tile];
                known = {std::min(known.left, drawn.left), std::min(known.bottom, drawn.bottom),
                         std::max(known.right, drawn.right), std::max(known.top, drawn.top)};
            }
        }
    }
    return batches[chosen];
}
