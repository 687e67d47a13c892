// The pixel work of the art baker, which would be too slow in Python.
//
//   saltwind-atlas bounds IN.png     prints "x y width height" of what is not transparent
//   saltwind-atlas pack OUT          reads a line for each picture, "x y width height IN.png", and
//                                    writes that part of each as its tiles. The file ends with each
//                                    tile's length, in 32 bits.

#include <SDL_image.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/draw/tile_format.h"

namespace {

/// Higher levels bake more slowly, and unpack no faster.
constexpr int kCompressionLevel = 6;

/// Red, green, blue and alpha.
using Pixel = std::array<uint8_t, 4>;

// Owns one SDL surface, converted on loading to four bytes a pixel in the order red, green, blue,
// alpha. At and IsClear depend on that layout.
class Bitmap {
public:
    static Bitmap Load(const std::string& path) {
        // Wrapping the loaded surface at once frees it even if the conversion fails. The
        // constructor turns a null from either call into an exception with SDL's message.
        const Bitmap file(IMG_Load(path.c_str()));
        return Bitmap(SDL_ConvertSurfaceFormat(file.surface.get(), kFormat, 0));
    }

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    Pixel At(int x, int y) const {
        // The pitch is a row's length in bytes and may exceed the width, so it is divided by 4 to
        // step in pixels. A pitch of 400 puts (5, 2) at index 205. The position is not checked and
        // must lie inside the picture.
        return static_cast<const Pixel*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    bool IsClear(int x, int y) const { return At(x, y)[3] == 0; }

private:
    static constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

    explicit Bitmap(SDL_Surface* made) : surface(made, SDL_FreeSurface) {
        if (!surface) throw std::runtime_error(SDL_GetError());
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
};

void PrintBounds(const Bitmap& picture) {
    SDL_Rect ink{};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // A clear pixel stays all around, so that the edge is smooth when the sprite turns.
            const SDL_Rect around{x - 1, y - 1, 3, 3};
            if (!picture.IsClear(x, y)) SDL_UnionRect(&ink, &around, &ink);
        }
    }
    // The margin can reach outside the picture, so it is cut back: ink only at (0, 5) gives {-1,
    // 4, 3, 3}, and then {0, 4, 2, 3}.
    const SDL_Rect whole{0, 0, picture.Width(), picture.Height()};
    // A wholly clear picture leaves an empty rectangle. One pixel is reported instead, because
    // FirstTile needs a part with at least one row and column to clamp to.
    if (!SDL_IntersectRect(&ink, &whole, &ink)) ink = {0, 0, 1, 1};
    std::cout << ink.x << ' ' << ink.y << ' ' << ink.w << ' ' << ink.h << '\n';
}

Pixel Premultiplied(Pixel pixel) {
    for (int channel = 0; channel < 3; ++channel) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
        // 100. Opaque pixels keep their colour and clear ones turn black, so the averages in
        // Halved take no colour from clear pixels.
        pixel[channel] = uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    }
    return pixel;
}

struct Tile {
    int width;
    int height;
    std::vector<Pixel> pixels;
};

Tile FirstTile(const Bitmap& picture, const SDL_Rect& part) {
    Tile tile{TileFormat::Padded(part.w), TileFormat::Padded(part.h)};
    for (int y = 0; y < tile.height; ++y) {
        // Clamping repeats the part's edge pixels into the padding. Were the padding 2 and the
        // part 10 high, rows 0 to 2 would read its row 0, and rows from 11 on its row 9.
        const int row = part.y + std::clamp(y - TileFormat::kPadding, 0, part.h - 1);
        for (int x = 0; x < tile.width; ++x) {
            const int column = part.x + std::clamp(x - TileFormat::kPadding, 0, part.w - 1);
            tile.pixels.push_back(Premultiplied(picture.At(column, row)));
        }
    }
    return tile;
}

Tile Halved(const Tile& tile) {
    Tile half{tile.width / 2, tile.height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Equals row 2y, column 2x: at width 8, (3, 1) starts at index 22, which is row 2,
            // column 6.
            const Pixel* above = &tile.pixels[2 * (size_t(y) * tile.width + x)];
            const Pixel* below = above + tile.width;
            Pixel& mean = half.pixels.emplace_back();
            for (int c = 0; c < 4; ++c) {
                // Adding 2 rounds to nearest, so 10, 10, 11 and 11 give 11.
                mean[c] = uint8_t((above[0][c] + above[1][c] + below[0][c] + below[1][c] + 2) / 4);
            }
        }
    }
    return half;
}

/// Each band in a frame of its own, after the table of their lengths.
std::string Compress(const Tile& tile) {
    // One context serves every tile; its parameters persist, and each ZSTD_compress2 call still
    // starts a new frame.
    static ZSTD_CCtx* const packer = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(packer, ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(packer, ZSTD_c_windowLog, TileFormat::kBandLog);
    const int bandRows = TileFormat::BandRows(tile.width);
    std::vector<uint32_t> lengths;
    std::string frames;
    for (int row = 0; row < tile.height; row += bandRows) {
        const Pixel* first = &tile.pixels[size_t(row) * tile.width];
        // The last band may be shorter: 100 rows in bands of 32 end with one of 4.
        const size_t bytes = size_t(std::min(bandRows, tile.height - row)) * tile.width * 4;
        std::string packed(ZSTD_compressBound(bytes), '\0');
        const size_t length = ZSTD_compress2(packer, packed.data(), packed.size(), first, bytes);
        if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
        frames.append(packed, 0, length);
        lengths.push_back(uint32_t(length));
    }
    std::string table(lengths.size() * sizeof(uint32_t), '\0');
    std::memcpy(table.data(), lengths.data(), table.size());
    return table + frames;
}

void Pack(std::istream& plan, const std::string& out) {
    std::ofstream file(out, std::ios::binary);
    std::vector<uint32_t> lengths;
    SDL_Rect part;
    std::string path;
    // The path is the rest of the line, so it may contain spaces. Reading stops at the first entry
    // that lacks four numbers and a path, as at the end of the input.
    while (plan >> part.x >> part.y >> part.w >> part.h && std::getline(plan >> std::ws, path)) {
        Tile tile = FirstTile(Bitmap::Load(path), part);
        for (int level = 0; level < TileFormat::kLevels; ++level) {
            // Each level is made from the one before, so a picture's tiles lie together from
            // largest to smallest, and the lengths follow the same order.
            if (level > 0) tile = Halved(tile);
            const std::string packed = Compress(tile);
            file << packed;
            lengths.push_back(uint32_t(packed.size()));
        }
    }
    file.write(reinterpret_cast<const char*>(lengths.data()), lengths.size() * sizeof(uint32_t));
    // Stream errors persist, so this one check also catches a failed opening or an earlier write.
    if (!file.flush()) throw std::runtime_error("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "bounds") {
        PrintBounds(Bitmap::Load(argv[2]));
    } else if (command == "pack") {
        Pack(std::cin, argv[2]);
    } else {
        throw std::runtime_error("usage: saltwind-atlas bounds IN.png | pack OUT");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
