#pragma once

#include <cstddef>

/// How the art baker stores a picture, so that the game has only to unpack it and hand it on: one
/// Zstandard frame with each mip level in turn, top row first, as RGBA with the alpha multiplied
/// in.
struct TileFormat {
    static constexpr int kLevels = 3;
    /// The picture's edge is repeated this far around it: one texel of the smallest level, so that
    /// no level mixes it with its neighbours on a page.
    static constexpr int kPadding = 1 << (kLevels - 1);

    /// A tile's width or height for that of its picture. Every level halves it exactly.
    static constexpr int Padded(int side) {
        return (side + 3 * kPadding - 1) / kPadding * kPadding;
    }

    static constexpr size_t Bytes(int tileWidth, int tileHeight) {
        size_t bytes = 0;
        for (int level = 0; level < kLevels; ++level) {
            bytes += size_t(tileWidth >> level) * size_t(tileHeight >> level) * 4;
        }
        return bytes;
    }
};
