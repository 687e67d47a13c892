// The pixel work of the art baker, which would be too slow in Python.
//
//   saltwind-atlas bounds IN.png     prints "x y width height" of what is not transparent
//   saltwind-atlas pack OUT          reads a line for each picture, "x y width height IN.png", and
//                                    writes that part of each as a tile. The file ends with each
//                                    tile's length, in 32 bits.

#include <SDL_image.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

class Bitmap {
public:
    static Bitmap Load(const std::string& path) {
        const Bitmap file(IMG_Load(path.c_str()));
        return Bitmap(SDL_ConvertSurfaceFormat(file.surface.get(), kFormat, 0));
    }

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    Pixel At(int x, int y) const {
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
    const SDL_Rect whole{0, 0, picture.Width(), picture.Height()};
    if (!SDL_IntersectRect(&ink, &whole, &ink)) ink = {0, 0, 1, 1};
    std::cout << ink.x << ' ' << ink.y << ' ' << ink.w << ' ' << ink.h << '\n';
}

Pixel Premultiplied(Pixel pixel) {
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    }
    return pixel;
}

/// Adds the next mip level after the last one, which has this size.
void AppendHalved(std::vector<Pixel>& levels, int width, int height) {
    const size_t last = levels.size() - size_t(width) * height;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Pixel* above = &levels[last + size_t(y) * width + x];
            const Pixel* below = above + width;
            Pixel mean;
            for (int c = 0; c < 4; ++c) {
                mean[c] = uint8_t((above[0][c] + above[1][c] + below[0][c] + below[1][c] + 2) / 4);
            }
            levels.push_back(mean);
        }
    }
}

std::vector<Pixel> MakeTile(const Bitmap& picture, const SDL_Rect& part) {
    const int width = TileFormat::Padded(part.w), height = TileFormat::Padded(part.h);
    std::vector<Pixel> levels;
    for (int y = 0; y < height; ++y) {
        const int row = part.y + std::clamp(y - TileFormat::kPadding, 0, part.h - 1);
        for (int x = 0; x < width; ++x) {
            const int column = part.x + std::clamp(x - TileFormat::kPadding, 0, part.w - 1);
            levels.push_back(Premultiplied(picture.At(column, row)));
        }
    }
    for (int level = 0; level + 1 < TileFormat::kLevels; ++level) {
        AppendHalved(levels, width >> level, height >> level);
    }
    return levels;
}

std::string Compress(const std::vector<Pixel>& tile) {
    const size_t bytes = tile.size() * sizeof(Pixel);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const size_t length =
        ZSTD_compress(packed.data(), packed.size(), tile.data(), bytes, kCompressionLevel);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    return packed.substr(0, length);
}

void Pack(std::istream& plan, const std::string& out) {
    std::ofstream file(out, std::ios::binary);
    std::vector<uint32_t> lengths;
    SDL_Rect part;
    std::string path;
    while (plan >> part.x >> part.y >> part.w >> part.h && std::getline(plan >> std::ws, path)) {
        const std::string packed = Compress(MakeTile(Bitmap::Load(path), part));
        file << packed;
        lengths.push_back(uint32_t(packed.size()));
    }
    file.write(reinterpret_cast<const char*>(lengths.data()), lengths.size() * sizeof(uint32_t));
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
