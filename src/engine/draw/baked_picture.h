#pragma once

#include <array>
#include <filesystem>

#include "engine/draw/texture.h"
#include "engine/draw/tile_format.h"

/// One picture of the game's art. It is read when it is first drawn, only at the size it is drawn
/// in, and moves in with the others on a few shared pages. So the card holds just what is shown,
/// draws it in few calls, and has no mip levels to choose from for each pixel.
class BakedPicture : public Texture {
public:
    /// Where the art baker put it: its tiles follow each other from `offset`.
    struct Source {
        const std::filesystem::path* file;
        size_t offset;
        std::array<size_t, TileFormat::kLevels> lengths;
        int width;
        int height;
    };

    explicit BakedPicture(Source source) : source(source) {}

    /// The region's first row is the picture's top.
    Region Locate(float screenArea) override;

    /// For the end of a frame: lets empty pages beyond two go, and clears one that is mostly out of
    /// use when fewer are spare. Once a screen has left pictures behind and a page's worth of room
    /// is unused, the pages are packed again.
    static void TidyPages();
    /// For between frames, once the picture is shown: makes an empty page ready when fewer than two
    /// are, so that no frame has to. Answers whether it made one.
    static bool PrepareSpare();
    /// How many pages there are, the spares among them.
    static size_t PageCount();

private:
    struct Page;

    struct Tile {
        /// Without a page while the tile is not on the card.
        Region region{};
        double lastDrawn = 0;

        /// The share of its page.
        float Area() const { return region.uv.Width() * region.uv.Height(); }
    };

    void MoveIn(int level);

    Source source;
    std::array<Tile, TileFormat::kLevels> tiles;
};
