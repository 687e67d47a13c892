// The pixel work of the art baker, which would be too slow in Python.
//
//   saltwind-atlas bounds IN.png     prints "x y width height" of what is not transparent
//   saltwind-atlas compose OUT.png   reads "width height padding", then a line for each tile:
//                                    "x y width height toX toY IN.png"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class Bitmap {
public:
    Bitmap(int width, int height)
        : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat)) {}

    static Bitmap Load(const std::string& path) {
        const Bitmap file(IMG_Load(path.c_str()));
        return Bitmap(SDL_ConvertSurfaceFormat(file.surface.get(), kFormat, 0));
    }

    void Save(const std::string& path) const {
        if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
    }

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    uint32_t& At(int x, int y) const {
        return static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    bool IsClear(int x, int y) const { return (At(x, y) & surface->format->Amask) == 0; }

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

Bitmap Compose(std::istream& plan) {
    int width = 0, height = 0, padding = 0;
    plan >> width >> height >> padding;
    Bitmap page(width, height);

    SDL_Rect from;
    SDL_Point to;
    std::string path;
    while (plan >> from.x >> from.y >> from.w >> from.h >> to.x >> to.y &&
           std::getline(plan >> std::ws, path)) {
        const Bitmap tile = Bitmap::Load(path);
        for (int y = -padding; y < from.h + padding; ++y) {
            for (int x = -padding; x < from.w + padding; ++x) {
                page.At(to.x + x, to.y + y) = tile.At(from.x + std::clamp(x, 0, from.w - 1),
                                                      from.y + std::clamp(y, 0, from.h - 1));
            }
        }
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "bounds") {
        PrintBounds(Bitmap::Load(argv[2]));
    } else if (command == "compose") {
        Compose(std::cin).Save(argv[2]);
    } else {
        throw std::runtime_error("usage: saltwind-atlas bounds IN.png | compose OUT.png");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
