#pragma once

#include <filesystem>

#include "engine/draw/texture.h"

/// One picture of the game's art. It is read when it is first drawn, and moves in with the others
/// on a few shared pages: so the card holds only what is shown, and draws it in few calls.
class BakedPicture : public Texture {
public:
    /// Where the art baker put it, in the `TileFormat`.
    struct Source {
        const std::filesystem::path* file;
        size_t offset;
        size_t length;
        int width;
        int height;
    };

    explicit BakedPicture(Source source) : source(source) {}

    /// The region's first row is the picture's top.
    Region Locate() override;

    /// For between frames. When the pages have outgrown their budget, gives up one that is mostly
    /// out of use; what is still drawn of it moves in elsewhere.
    static void TrimPages();
    static size_t BytesOfPages();

private:
    struct Page;

    void MoveIn();
    std::vector<uint8_t> ReadTile() const;
    size_t TileBytes() const;

    Source source;
    /// Without a page while the picture is not on the card.
    Region region{};
    double lastDrawn = 0;
};
