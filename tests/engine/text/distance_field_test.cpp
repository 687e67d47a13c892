/*
 * Compares the bytes of DistanceField with those of a slow, plain version of the same method.
 * PlainField finds where the ink crosses half coverage, hands each texel the nearest such point by
 * sweeping down and then up, and turns distances into bytes. Blobs supplies random pictures for
 * the comparison; a full and an empty picture are checked against known numbers as well. Since the
 * results must match exactly, even the order of the sweeps and of the float arithmetic counts.
 */
#include "engine/text/distance_field.h"

#include <gmock/gmock.h>

#include <random>

namespace {

/// The field written plainly: every pixel and every neighbour asked through one bounds check.
/// Letters already on screen were made this way, so the field must keep to it byte for byte.
std::vector<uint8_t> PlainField(const DistanceField::Coverage& shape, int width, int height) {
    struct Texel {
        // A point far outside any field used here means that no edge is known yet. Texels may pass
        // it on like a real one; its distance is still so large that the level ends at 0.
        float x = 1000, y = 1000, squared = 1000 * 1000;
    };
    std::vector<Texel> texels(size_t(width) * height);
    const auto offer = [&](int column, int row, float x, float y) {
        const float squared = (x - column) * (x - column) + (y - row) * (y - row);
        Texel& texel = texels[row * width + column];
        // Strictly less, so on a tie the point offered first stays. That makes the order of the
        // offers part of the result.
        if (squared < texel.squared) texel = {x, y, squared};
    };
    const auto borrow = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height) return;
        offer(x, y, texels[fromY * width + fromX].x, texels[fromY * width + fromX].y);
    };
    const auto coverage = [&](int x, int y) {
        const bool within = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
        return within ? shape.pixels[y * shape.pitch + x] : 0;
    };
    constexpr int kStep = DistanceField::kOversampling;
    const auto toTexel = [](float pixel) {
        // Maps pixel centres to texel coordinates. With 4 pixels to a texel, 1.5 gives 2 / 4 - 0.5
        // = 0, the centre of the picture's first texel, which then moves in by the margin.
        return (pixel + 0.5f) / kStep - 0.5f + DistanceField::kReachOutside;
    };
    const auto addEdgePoint = [&](float x, float y) {
        for (int row = int(y) - 1; row <= int(y) + 2; ++row) {
            // Offer does not check bounds. Points lie on the picture or just at its border, so the
            // margin of kReachOutside texels has to take up these neighbours.
            for (int column = int(x) - 1; column <= int(x) + 2; ++column) offer(column, row, x, y);
        }
    };

    // No whole number equals 127.5, so two pixels on different sides of it always differ and the
    // divisions below never divide by zero.
    constexpr float kHalf = 127.5f;
    // Starting at -1 gives ink that touches the left or top border an edge there. On the right and
    // bottom, coverage past the end reads as 0 and does the same.
    for (int y = -1; y < shape.height; ++y) {
        for (int x = -1; x < shape.width; ++x) {
            const int here = coverage(x, y), right = coverage(x + 1, y);
            const int below = coverage(x, y + 1);
            if ((here > kHalf) != (right > kHalf)) {
                // The crossing is interpolated: from 100 to 200 it lies (127.5 - 100) / 100 =
                // 0.275 of the way to the next pixel.
                addEdgePoint(toTexel(x + (kHalf - here) / (right - here)), toTexel(y));
            }
            if ((here > kHalf) != (below > kHalf)) {
                addEdgePoint(toTexel(x), toTexel(y + (kHalf - here) / (below - here)));
            }
        }
    }
    const auto sweepRow = [&](int y, int doneRow) {
        for (int x = 0; x < width; ++x) {
            // The row in doneRow must be finished already, as its three nearest texels pass on
            // their points. Then points travel right along this row, and after that left.
            for (int side = -1; side <= 1; ++side) borrow(x, y, x + side, doneRow);
            borrow(x, y, x - 1, y);
        }
        for (int x = width - 1; x >= 0; --x) borrow(x, y, x + 1, y);
    };
    for (int y = 0; y < height; ++y) sweepRow(y, y - 1);
    for (int y = height - 1; y >= 0; --y) sweepRow(y, y + 1);

    std::vector<uint8_t> bytes;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int x = (column - DistanceField::kReachOutside) * kStep + kStep / 2;
            const int y = (row - DistanceField::kReachOutside) * kStep + kStep / 2;
            // The texel's centre lies where four pixels meet, so their sum decides. Two full and
            // two empty ones make 510, which is not more than 4 * 127.5 and counts as outside.
            const bool inside =
                coverage(x, y) + coverage(x - 1, y) + coverage(x, y - 1) + coverage(x - 1, y - 1) >
                4 * kHalf;
            const float depth = std::sqrt(texels[row * width + column].squared) * (inside ? 1 : -1);
            // A depth of -kReachOutside gives 0 and one of kReachInside gives 1; anything beyond
            // is clamped.
            const float level = (depth + DistanceField::kReachOutside) /
                                (DistanceField::kReachOutside + DistanceField::kReachInside);
            bytes.push_back(uint8_t(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    return bytes;
}

/// A grey picture of a few soft-edged discs and bars, some cut by the picture's border, inside a
/// row pitch wider than the picture.
struct Blobs {
    Blobs(int width, int height, std::mt19937& random)
        : width(width), height(height), pitch(width + 3), pixels(size_t(pitch) * height, 7) {
        std::uniform_real_distribution<float> along(-8, float(std::max(width, height)) + 8);
        std::uniform_real_distribution<float> radius(1, 40);
        for (int blob = 0; blob < 4; ++blob) {
            const float cx = along(random), cy = along(random), r = radius(random);
            const bool isBar = blob % 2 == 1;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const float dx = x - cx, dy = y - cy;
                    const float reach = isBar ? r - std::abs(dy) : r - std::sqrt(dx * dx + dy * dy);
                    // The edge is one pixel wide and soft: a reach of 0.25 gives 0.75 * 255, cut
                    // to 191.
                    const int cover = int(std::clamp(reach + 0.5f, 0.0f, 1.0f) * 255);
                    uint8_t& pixel = pixels[y * pitch + x];
                    // The filling value 7 counts as no ink here. It stays in the three columns of
                    // padding, so a field that read past the width would get 7 instead of 0 and
                    // differ.
                    pixel = uint8_t(std::max(int(pixel == 7 ? 0 : pixel), cover));
                }
            }
        }
    }

    // Points into pixels, so it is of use only as long as this object lives.
    DistanceField::Coverage Shape() const { return {pixels.data(), width, height, pitch}; }

    // Pitch must be declared before pixels, whose size is computed from it.
    int width, height, pitch;
    std::vector<uint8_t> pixels;
};

TEST(DistanceFieldTest, EveryShapeGivesTheSameBytesAsThePlainField) {
    std::mt19937 random(42);
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 40}, {37, 1}, {4, 4}, {61, 90}, {230, 212}};
    for (const auto& [width, height] : sizes) {
        for (int trial = 0; trial < 3; ++trial) {
            const Blobs blobs(width, height, random);
            const DistanceField field(blobs.Shape());
            // The plain field takes its size from the field under test, so a wrong size would not
            // show here; the widths are checked further down.
            ASSERT_EQ(field.bytes, PlainField(blobs.Shape(), field.width, field.height))
                << width << "x" << height << ", trial " << trial;
        }
    }

    // A picture that is all ink meets its edge only at the border; an empty one never.
    const std::vector<uint8_t> ink(64 * 64, 255);
    const DistanceField::Coverage full{ink.data(), 64, 64, 64};
    const DistanceField square(full);
    EXPECT_EQ(square.bytes, PlainField(full, square.width, square.height));
    EXPECT_EQ(square.width, 16 + 2 * DistanceField::kReachOutside);
    const int middle = square.width / 2;
    EXPECT_EQ(square.bytes[middle * square.width + middle], 255);
    // The ink's edge is at texel kReachOutside - 0.5, so column 0 is half a texel short of the
    // full reach. That leaves 0.5 / (kReachOutside + kReachInside) of 255, rounded to 6.
    EXPECT_EQ(square.bytes[middle * square.width], 6);

    const DistanceField empty(DistanceField::Coverage{});
    EXPECT_EQ(empty.bytes, std::vector<uint8_t>(empty.bytes.size(), 0));
    EXPECT_EQ(empty.width, 2 * DistanceField::kReachOutside);
}

}  // namespace
