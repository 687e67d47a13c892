#include "engine/draw/draw_list.h"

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
    : tilesPerPixel(Vec2{kTileColumns, kTileRows} / Scene::ScreenSize()),
      topBatchOfTile(kTiles),
      isExact(kTiles),
      otherBatchOfTile(kTiles),
      coveredInTile(std::make_unique_for_overwrite<Covered[]>(kTiles)) {
    // One allocation of the same size in every frame, which the allocator has at hand.
    static size_t mostVertices = 0;
    vertices.reserve(mostVertices);
    batches.reserve(lastIndexCounts.size());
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
    bounds = bounds.Intersection(state.clip.rect);
    if (bounds.IsEmpty()) return;

    const Vec2 share = bounds.Size() / Scene::ScreenSize();
    const bool isLarge = share.x * share.y > kLargeShare;
    Batch& batch = BatchFor(state, bounds, isLarge);
    batch.hasLargeShape |= isLarge;
    const auto slot = std::ranges::find(batch.textures, state.texture) - batch.textures.begin();
    if (slot == std::ssize(batch.textures)) batch.textures.push_back(state.texture);

    const size_t had = batch.indices.size();
    batch.indices.resize(had + indices.size());
    uint32_t* const added = batch.indices.data() + had;
    const auto firstCorner = uint32_t(vertices.size());
    for (size_t i = 0; i < indices.size(); ++i) added[i] = firstCorner + indices.data()[i];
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
    const auto isOf = [&state](const Family& family) {
        return family.shader == state.shader && family.clip == state.clip;
    };
    if (lastFamily < families.size() && isOf(families[lastFamily])) return families[lastFamily];
    const auto found = std::ranges::find_if(families, isOf);
    lastFamily = size_t(found - families.begin());
    if (found == families.end()) families.push_back({state.shader, state.clip, {}});
    return families[lastFamily];
}

// A shape may be drawn earlier than its turn as long as it passes nothing that it overlaps.
DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& bounds, bool isLarge) {
    const auto tileOf = [this](Vec2 point) {
        return std::pair(std::clamp(int(point.x * tilesPerPixel.x), 0, kTileColumns - 1),
                         std::clamp(int(point.y * tilesPerPixel.y), 0, kTileRows - 1));
    };
    const auto [left, bottom] = tileOf(bounds.min);
    const auto [right, top] = tileOf(bounds.max);
    const size_t width = size_t(right - left) + 1;
    // Row by row: the tiles' last batches, whether they are exact, their other batches and what
    // their last batches cover.
    const auto forEachRow = [&](auto visit) {
        for (int row = bottom; row <= top; ++row) {
            const size_t first = size_t(row) * kTileColumns + size_t(left);
            visit(topBatchOfTile.data() + first, isExact.data() + first,
                  otherBatchOfTile.data() + first, coveredInTile.get() + first);
        }
    };
    const auto overlaps = [&bounds](const Covered& covered) {
        return covered.left < bounds.max.x && bounds.min.x < covered.right &&
               covered.bottom < bounds.max.y && bounds.min.y < covered.top;
    };

    // A large shape covers many tiles, so it simply takes the last batch of each, which the
    // machine compares many at once. Once the latest batch is reached, no tile can move the
    // answer on.
    uint16_t index = 0;
    const size_t latest = batches.empty() ? 0 : batches.size() - 1;
    for (int row = bottom; row <= top && index < latest; ++row) {
        const size_t first = size_t(row) * kTileColumns + size_t(left);
        const uint16_t* const last = topBatchOfTile.data() + first;
        if (isLarge) {
            for (size_t tile = 0; tile < width; ++tile) {
                index = last[tile] > index ? last[tile] : index;
            }
            continue;
        }
        // A tile's other batch is never later than its last, so a tile whose last batch is not
        // later than what is already known cannot move the answer on either.
        const uint8_t* const exact = isExact.data() + first;
        const uint16_t* const other = otherBatchOfTile.data() + first;
        const Covered* const covered = coveredInTile.get() + first;
        for (size_t tile = 0; tile < width; ++tile) {
            if (last[tile] <= index) continue;
            const bool isBeside = exact[tile] && !overlaps(covered[tile]);
            index = isBeside ? std::max(index, other[tile]) : last[tile];
        }
    }
    // The first batch from there on that can take the shape, or a new one.
    Family& family = FamilyOf(state);
    auto candidate = std::ranges::lower_bound(family.batches, index);
    while (candidate != family.batches.end() &&
           !batches[*candidate].TakesTexture(state.texture, isLarge)) {
        ++candidate;
    }
    if (candidate != family.batches.end()) {
        index = *candidate;
    } else {
        index = uint16_t(batches.size());
        family.batches.push_back(index);
        batches.push_back({state.shader, state.clip, {}, false, {}});
        if (index < lastIndexCounts.size()) batches.back().indices.reserve(lastIndexCounts[index]);
    }

    const Covered drawn{bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
    forEachRow([&](uint16_t* last, uint8_t* exact, uint16_t* other, Covered* covered) {
        if (isLarge) {
            std::fill(last, last + width, index);
            std::fill(exact, exact + width, 0);
            return;
        }
        for (size_t tile = 0; tile < width; ++tile) {
            if (index > last[tile]) {
                other[tile] = last[tile];
                last[tile] = index;
                covered[tile] = drawn;
                exact[tile] = 1;
            } else if (index < last[tile]) {
                other[tile] = std::max(other[tile], index);
            } else if (exact[tile]) {
                Covered& known = covered[tile];
                known = {std::min(known.left, drawn.left), std::min(known.bottom, drawn.bottom),
                         std::max(known.right, drawn.right), std::max(known.top, drawn.top)};
            }
        }
    });
    return batches[index];
}
