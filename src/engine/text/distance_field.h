#pragma once

#include <cstdint>
#include <utility>
#include <vector>

/// For each texel, how far it lies inside or outside a shape. One such picture of a letter draws
/// it sharply at any size, and with an outline of any width.
struct DistanceField {
    /// The shape is given this many times finer than the field.
    static constexpr int kOversampling = 4;
    /// Byte 0 means this many texels outside the shape, and byte 255 that many inside.
    static constexpr int kReachOutside = 16;
    static constexpr int kReachInside = 4;

    /// A grey picture of the shape, top row first.
    struct Coverage {
        const uint8_t* pixels;
        int width, height, pitch;
    };

    /// The field reaches `kReachOutside` texels beyond the picture on every side.
    explicit DistanceField(const Coverage& shape);
    /// One made before, such as those that the game is built with.
    DistanceField(int width, int height, std::vector<uint8_t> bytes)
        : width(width), height(height), bytes(std::move(bytes)) {}

    int width;
    int height;
    std::vector<uint8_t> bytes;
};
