#pragma once

/// How the art baker stores a picture, so that the game has only to unpack it and hand it on. Each
/// level is a tile of half the size of the one before: one Zstandard frame of RGBA, top row first,
/// with the alpha multiplied in.
struct TileFormat {
    static constexpr int kLevels = 3;
    /// The picture's edge is repeated this far around the first level: one texel of the last, so
    /// that no tile is mixed with its neighbours on a page.
    static constexpr int kPadding = 1 << (kLevels - 1);
    /// Tiles are unpacked in bands, with no more than this many bytes kept, as a power of two.
    static constexpr int kWindowLog = 18;

    /// A first tile's width or height for that of its picture. Every level halves it exactly.
    static constexpr int Padded(int side) {
        return (side + 3 * kPadding - 1) / kPadding * kPadding;
    }
};
