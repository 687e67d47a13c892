#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"

class TexturePage;

/// Pixels that a sprite can show.
class Texture {
public:
    struct Region {
        TexturePage* page;
        Rect uv;
    };

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// Where they lie on the graphics card. The answer holds until the screen has been drawn.
    virtual Region Locate() = 0;
};

/// One of the graphics card's own textures. The card hears nothing of it until it is first bound,
/// so a game that is only simulated needs no card.
class TexturePage : public Texture {
public:
    /// Colours are four bytes with the alpha multiplied in; distances are one byte. A page of tiles
    /// has the mip levels of `TileFormat`, and alone does not start out transparent.
    enum class Format { Color, Tiles, Distance };

    TexturePage(int width, int height, Format format)
        : width(width), height(height), format(format) {}
    ~TexturePage() override;

    static TexturePage& White();

    Region Locate() override { return {this, {{0, 0}, {1, 1}}}; }

    struct Patch {
        int x, y, width, height;
        /// Each of the page's levels in turn.
        std::vector<uint8_t> bytes;
    };
    void Write(Patch patch) { pending.push_back(std::move(patch)); }

    /// Makes this the texture in use, and answers the card's name for it.
    unsigned Bind();

private:
    int Levels() const;
    size_t BytesPerTexel() const { return format == Format::Distance ? 1 : 4; }
    void Create();
    void Upload(const Patch& patch) const;

    int width;
    int height;
    Format format;
    std::vector<Patch> pending;
    unsigned id = 0;
};
