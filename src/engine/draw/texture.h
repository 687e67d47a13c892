#pragma once

#include <cstdint>
#include <functional>
#include <span>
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

    /// Where they lie on the graphics card, at a size fit to be spread over that many pixels of the
    /// screen. The answer holds until the screen has been drawn.
    virtual Region Locate(float screenArea) = 0;
};

/// One of the graphics card's own textures. The card hears nothing of it until it is first bound,
/// so a game that is only simulated needs no card. What has not been written is undefined.
class TexturePage : public Texture {
public:
    /// Colours are four bytes with the alpha multiplied in; distances are one byte.
    enum class Format { Color, Distance };

    TexturePage(int width, int height, Format format)
        : width(width), height(height), format(format) {}
    ~TexturePage() override;

    static TexturePage& White();

    Vec2 Size() const { return {float(width), float(height)}; }
    Region Locate(float /*screenArea*/) override { return {this, {{0, 0}, {1, 1}}}; }

    /// A patch is filled in bands of as many rows as fit in this many bytes, so that a large patch
    /// needs no large buffer. A row of the widest page that a card takes fits many times.
    static constexpr size_t kBandBytes = 256 << 10;

    struct Patch {
        int x, y, width, height;
        /// Fills the band of rows that begins at `row`. The bands of a page's patches are filled
        /// on a few threads at once, in any order, and uploaded in order.
        std::function<void(int row, std::span<uint8_t> rows)> fill;
    };
    void Write(Patch patch) { pending.push_back(std::move(patch)); }
    /// Sets every byte of the page.
    void Fill(uint8_t byte);

    /// Makes this the texture in use, and answers the card's name for it.
    unsigned Bind();

private:
    void Create();
    /// In the order they were written, since they may overlap.
    void UploadPending();

    int width;
    int height;
    Format format;
    std::vector<Patch> pending;
    unsigned id = 0;
};
