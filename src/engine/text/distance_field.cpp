#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHalfCovered = 127;
constexpr float kHalfCoverage = 127.5f;
constexpr float kFar = 1000;

/// Finds the nearest point of the shape's edge for every texel: exactly for those beside the edge,
/// and for the rest by handing points on from neighbour to neighbour in two sweeps. A Chinese
/// character offers some two hundred thousand points, so the sweeps keep their bounds checks out
/// of the inner loop.
class NearestEdge {
public:
    NearestEdge(int width, int height)
        : width(width), height(height), storage(size_t(width) * height), texels(storage.data()) {}

    void AddEdgePoint(float x, float y) {
        for (int row = int(y) - 1; row <= int(y) + 2; ++row) {
            Texel* line = &texels[row * width];
            for (int column = int(x) - 1; column <= int(x) + 2; ++column) {
                Offer(line[column], column, row, x, y);
            }
        }
    }

    void Spread() {
        for (int y = 0; y < height; ++y) SweepRow(y, y - 1);
        for (int y = height - 1; y >= 0; --y) SweepRow(y, y + 1);
    }

    float DistanceAt(int x, int y) const { return std::sqrt(texels[y * width + x].squared); }

private:
    struct Texel {
        float x = kFar;
        float y = kFar;
        float squared = kFar * kFar;
    };

    static void Offer(Texel& texel, int column, int row, float x, float y) {
        const float squared = (x - column) * (x - column) + (y - row) * (y - row);
        if (squared < texel.squared) texel = {x, y, squared};
    }

    static void Borrow(Texel& texel, int column, int row, const Texel& neighbour) {
        Offer(texel, column, row, neighbour.x, neighbour.y);
    }

    /// Each texel asks the three above or below it, in the row already swept, and then the one on
    /// its left; the row is then swept back from the right.
    void SweepRow(int y, int doneRow) {
        Texel* line = &texels[y * width];
        if (doneRow >= 0 && doneRow < height) {
            const Texel* done = &texels[doneRow * width];
            Borrow(line[0], 0, y, done[0]);
            if (width > 1) Borrow(line[0], 0, y, done[1]);
            for (int x = 1; x < width - 1; ++x) {
                Borrow(line[x], x, y, done[x - 1]);
                Borrow(line[x], x, y, done[x]);
                Borrow(line[x], x, y, done[x + 1]);
                Borrow(line[x], x, y, line[x - 1]);
            }
            if (const int last = width - 1; last > 0) {
                Borrow(line[last], last, y, done[last - 1]);
                Borrow(line[last], last, y, done[last]);
                Borrow(line[last], last, y, line[last - 1]);
            }
        } else {
            for (int x = 1; x < width; ++x) Borrow(line[x], x, y, line[x - 1]);
        }
        for (int x = width - 2; x >= 0; --x) Borrow(line[x], x, y, line[x + 1]);
    }

    int width;
    int height;
    std::vector<Texel> storage;
    Texel* texels;
};

/// From the shape's pixels to the field's texels, both counted by their middles.
float ToTexel(float pixel) {
    return (pixel + 0.5f) / DistanceField::kOversampling - 0.5f + DistanceField::kReachOutside;
}

int FieldLength(int pixels) {
    return (pixels + DistanceField::kOversampling - 1) / DistanceField::kOversampling +
           2 * DistanceField::kReachOutside;
}

/// The shape's rows with an empty pixel on either side, and an empty row above and below, so that
/// the edge is also found where the shape meets its picture's border.
class PaddedShape {
public:
    explicit PaddedShape(const DistanceField::Coverage& shape)
        : pitch(shape.width + 2), pixels(size_t(pitch) * (shape.height + 2)) {
        for (int y = 0; y < shape.height; ++y) {
            std::copy_n(shape.pixels + y * shape.pitch, shape.width, &pixels[Index(0, y)]);
        }
    }

    /// Of the pixel at (x, y) of the shape, from (-1, -1).
    const uint8_t* Row(int y) const { return &pixels[Index(-1, y)]; }

private:
    size_t Index(int x, int y) const { return size_t(y + 1) * pitch + size_t(x + 1); }

    int pitch;
    std::vector<uint8_t> pixels;
};

/// Where the coverage crosses one half, between each pixel and the next on its right and below, in
/// that order along each row. Only about one pixel in ten lies on the edge, so the pixels are
/// first compared as whole numbers.
void TraceEdge(const DistanceField::Coverage& shape, NearestEdge& edge) {
    const PaddedShape padded(shape);
    const auto edgeAt = [](int here, int there) { return (kHalfCoverage - here) / (there - here); };
    for (int y = -1; y < shape.height; ++y) {
        const uint8_t* row = padded.Row(y);
        const uint8_t* below = padded.Row(y + 1);
        for (int x = 0; x <= shape.width; ++x) {
            const bool inside = row[x] > kHalfCovered;
            const bool crossesRight = inside != (row[x + 1] > kHalfCovered);
            const bool crossesDown = inside != (below[x] > kHalfCovered);
            if (!crossesRight && !crossesDown) continue;
            // `x` counts from the padding, one pixel left of the shape.
            const int column = x - 1;
            if (crossesRight) {
                edge.AddEdgePoint(ToTexel(column + edgeAt(row[x], row[x + 1])), ToTexel(y));
            }
            if (crossesDown) {
                edge.AddEdgePoint(ToTexel(column), ToTexel(y + edgeAt(row[x], below[x])));
            }
        }
    }
}

int CoverageAt(const DistanceField::Coverage& shape, int x, int y) {
    const bool within = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
    return within ? shape.pixels[y * shape.pitch + x] : 0;
}

bool IsInside(const DistanceField::Coverage& shape, int column, int row) {
    constexpr int kStep = DistanceField::kOversampling;
    const int x = (column - DistanceField::kReachOutside) * kStep + kStep / 2;
    const int y = (row - DistanceField::kReachOutside) * kStep + kStep / 2;
    return CoverageAt(shape, x, y) + CoverageAt(shape, x - 1, y) + CoverageAt(shape, x, y - 1) +
               CoverageAt(shape, x - 1, y - 1) >
           4 * kHalfCoverage;
}

}  // namespace

DistanceField::DistanceField(const Coverage& shape)
    : width(FieldLength(shape.width)), height(FieldLength(shape.height)) {
    NearestEdge edge(width, height);
    TraceEdge(shape, edge);
    edge.Spread();

    bytes.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float depth = edge.DistanceAt(x, y) * (IsInside(shape, x, y) ? 1 : -1);
            const float level = (depth + kReachOutside) / (kReachOutside + kReachInside);
            bytes.push_back(uint8_t(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
}
