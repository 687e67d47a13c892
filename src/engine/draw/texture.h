#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// Pixels for the graphics card. Nothing is read or uploaded until the texture is first drawn, so
/// a game that is only simulated never pays for its pictures.
class Texture {
public:
    enum class Format { Color, Distance };

    explicit Texture(std::filesystem::path pngFile) : file(std::move(pngFile)) {}
    /// Starts out transparent.
    Texture(int width, int height, Format format) : width(width), height(height), format(format) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    static Texture& White();

    /// Colours are four bytes with the alpha multiplied in; distances are one byte.
    struct Patch {
        int x, y, width, height;
        std::vector<uint8_t> bytes;
    };
    void Write(Patch patch) { pending.push_back(std::move(patch)); }

    /// Makes this the texture in use, and answers the card's name for it.
    unsigned Bind();

private:
    void Create();
    void LoadFile();

    std::filesystem::path file;
    int width = 1;
    int height = 1;
    Format format = Format::Color;
    std::vector<Patch> pending;
    unsigned id = 0;
};
