#pragma once

#include <algorithm>

/// How the art baker stores a picture, so that the game has only to unpack it and hand it on. Each
/// level is a tile of half the size of the one before: RGBA, top row first, with the alpha
/// multiplied in. A tile is cut into bands of rows, each one Zstandard frame of its own, so that
/// several threads can unpack one large tile together. The frames' lengths come first, each in 32
/// bits, then the frames.
struct TileFormat {
    static constexpr int kLevels = 3;
    /// The picture's edge is repeated this far around the first level: one texel of the last, so
    /// that no tile is mixed with its neighbours on a page.
    static constexpr int kPadding = 1 << (kLevels - 1);
    /// No band holds more than this many bytes, as a power of two.
    static constexpr int kBandLog = 18;

    /// A first tile's width or height for that of its picture. Every level halves it exactly.
    static constexpr int Padded(int side) {
        return (side + 3 * kPadding - 1) / kPadding * kPadding;
    }

    /// The rows of each band of a tile of that width; the last band may have fewer.
    static constexpr int BandRows(int width) { return std::max(1, (1 << kBandLog) / (width * 4)); }
    static constexpr int Bands(int width, int height) {
        return (height + BandRows(width) - 1) / BandRows(width);
    }
};
