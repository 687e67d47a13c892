#pragma once

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "engine/draw/draw_order.h"

class TexturePage;

enum class Shader : uint8_t { Plain, Effects, Letters };

/// A corner of a triangle, as the graphics card takes it.
struct DrawVertex {
    using Bytes = std::array<uint8_t, 4>;

    /// The colour's bytes with the alpha multiplied in. Light that is added covers nothing, so
    /// both kinds of blending share one batch.
    static Bytes Pack(Color color, Blend blend);

    Vec2 position;
    Vec2 uv;
    /// For effects, the place within the sprite. For letters, coverage is distance * x + y.
    Vec2 extra;
    Bytes color;
    /// How much of grey, white, flowing light and round corners. A plain picture has none, and
    /// says in the first byte which of its batch's textures it takes.
    Bytes effects;
};

/// Room that `resize` adds is left as it is, for what is written straight after: a frame writes
/// thousands of indices, and zeroing them first cost as much as writing them.
template <typename T>
struct LeftUnset : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = LeftUnset<U>;
    };
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

/// One picture's triangles in screen space, gathered into as few batches as their order allows.
class DrawList {
public:
    struct State {
        TexturePage* texture;
        Shader shader;
        Clip clip;
    };

    /// Small plain pictures share a batch across this many textures.
    static constexpr size_t kTexturesPerBatch = 6;

    struct Batch {
        /// Whether a shape could be drawn with this batch, wherever the two lie.
        bool Accepts(const State& shape, bool isLarge) const;
        /// The same for a shape of this batch's shader and clip.
        bool TakesTexture(const TexturePage* texture, bool isLarge) const;

        Shader shader;
        Clip clip;
        std::vector<TexturePage*> textures;
        bool hasLargeShape = false;
        std::vector<uint32_t, LeftUnset<uint32_t>> indices;
    };

    static constexpr uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};

    explicit DrawList(const std::vector<PlacedGraphic>& order);

    void Add(const State& state, std::span<const DrawVertex> corners,
             std::span<const uint16_t> indices);
    /// The same, for corners whose bounds the caller already has.
    void Add(const State& state, std::span<const DrawVertex> corners,
             std::span<const uint16_t> indices, const Rect& cornersBounds);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// How many tiles the shapes' batches were looked for in, one by one.
    size_t TilesSearched() const { return tilesSearched; }

private:
    Batch& BatchFor(const State& state, const Rect& bounds, bool isLarge);

    /// The batches of one shader and clip, in order. Only they can take a shape of that shader and
    /// clip, so the search for a batch passes over the others without looking at them.
    struct Family {
        Shader shader;
        Clip clip;
        /// Whether the clip equals itself, as one that holds a NaN does not.
        bool isClipNumbers;
        std::vector<uint16_t> batches;
    };
    Family& FamilyOf(const State& state);
    Family& FindFamily(const State& state);

    std::vector<DrawVertex> vertices;
    std::vector<Batch> batches;
    Vec2 screen;
    Vec2 tilesPerPixel;
    /// For each tile of the screen, the last batch that draws on it.
    std::vector<uint16_t> topBatchOfTile;
    /// Whether a tile knows what the shapes of its last batch cover there, and is not only touched
    /// by a large shape; then also the last of its other batches. So small shapes side by side in
    /// one tile, such as a column of icons and their labels, are not taken to overlap.
    std::vector<uint8_t> isExact;
    std::vector<uint16_t> otherBatchOfTile;
    struct Covered {
        float left, bottom, right, top;
    };
    std::unique_ptr<Covered[]> coveredInTile;
    std::vector<Family> families;
    /// Tiles from (left, bottom) to (right, top).
    struct TileRange {
        int left, bottom, right, top;

        bool Meets(const TileRange& o) const {
            return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
        }
        TileRange Including(const TileRange& o) const {
            return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right),
                    std::max(top, o.top)};
        }
    };
    /// For each batch, the tiles that its shapes draw on lie within this range.
    std::vector<TileRange> reachOfBatch;
    size_t tilesSearched = 0;
    /// Letters and pictures take turns, each in runs of one clip, so the family that each shader
    /// last had is asked first.
    std::array<size_t, 3> lastFamilyOf{};
};
