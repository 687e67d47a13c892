#include "engine/draw/draw_list.h"

namespace {

/// How many batches back a shape looks for one that it can join.
constexpr size_t kLookBack = 24;

constexpr float kInvisibleAlpha = 1.0f / 512;

}  // namespace

DrawVertex::Bytes DrawVertex::Pack(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return uint8_t(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

DrawList::DrawList(const std::vector<PlacedGraphic>& order) {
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
}

void DrawList::Add(const State& state, std::span<const DrawVertex> corners,
                   std::span<const uint16_t> indices) {
    if (corners.empty()) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const DrawVertex& corner : corners) bounds = bounds.Including(corner.position);
    bounds = bounds.Intersection(state.clip.rect);
    if (bounds.IsEmpty()) return;

    Batch& batch = BatchFor(state, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    for (uint16_t index : indices) batch.indices.push_back(uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

// A shape may be drawn earlier than its turn as long as it passes nothing that it overlaps.
DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(kLookBack, batches.size()); ++back) {
        Batch& batch = batches[batches.size() - back];
        if (batch.state == state) return batch;
        if (batch.bounds.Overlaps(bounds)) break;
    }
    return batches.emplace_back(Batch{state, bounds, {}});
}
