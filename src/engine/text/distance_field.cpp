#include "engine/text/distance_field.h"

namespace {

constexpr float kHalfCovered = 127.5f;
constexpr float kFar = 1000;

/// Finds the nearest point of the shape's edge for every texel: exactly for those beside the edge,
/// and for the rest by handing points on from neighbour to neighbour in two sweeps.
class NearestEdge {
public:
    NearestEdge(int width, int height)
        : width(width), height(height), storage(size_t(width) * height), texels(storage.data()) {}

    void AddEdgePoint(float x, float y) {
        for (int row = int(y) - 1; row <= int(y) + 2; ++row) {
            for (int column = int(x) - 1; column <= int(x) + 2; ++column) Offer(column, row, x, y);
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

    void Offer(int column, int row, float x, float y) {
        const float squared = (x - column) * (x - column) + (y - row) * (y - row);
        Texel& texel = texels[row * width + column];
        if (squared < texel.squared) texel = {x, y, squared};
    }

    void Borrow(int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height) return;
        const Texel& neighbour = texels[fromY * width + fromX];
        Offer(x, y, neighbour.x, neighbour.y);
    }

    void SweepRow(int y, int doneRow) {
        for (int x = 0; x < width; ++x) {
            for (int side = -1; side <= 1; ++side) Borrow(x, y, x + side, doneRow);
            Borrow(x, y, x - 1, y);
        }
        for (int x = width - 1; x >= 0; --x) Borrow(x, y, x + 1, y);
    }

    int width;
    int height;
    std::vector<Texel> storage;
    Texel* texels;
};

int CoverageAt(const DistanceField::Coverage& shape, int x, int y) {
    const bool within = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
    return within ? shape.pixels[y * shape.pitch + x] : 0;
}

/// From the shape's pixels to the field's texels, both counted by their middles.
float ToTexel(float pixel) {
    return (pixel + 0.5f) / DistanceField::kOversampling - 0.5f + DistanceField::kReachOutside;
}

int FieldLength(int pixels) {
    return (pixels + DistanceField::kOversampling - 1) / DistanceField::kOversampling +
           2 * DistanceField::kReachOutside;
}

void TraceEdge(const DistanceField::Coverage& shape, NearestEdge& edge) {
    for (int y = -1; y < shape.height; ++y) {
        int here = 0;
        for (int x = -1; x < shape.width; ++x) {
            const int right = CoverageAt(shape, x + 1, y);
            const int below = CoverageAt(shape, x, y + 1);
            if ((here > kHalfCovered) != (right > kHalfCovered)) {
                edge.AddEdgePoint(ToTexel(x + (kHalfCovered - here) / (right - here)), ToTexel(y));
            }
            if ((here > kHalfCovered) != (below > kHalfCovered)) {
                edge.AddEdgePoint(ToTexel(x), ToTexel(y + (kHalfCovered - here) / (below - here)));
            }
            here = right;
        }
    }
}

bool IsInside(const DistanceField::Coverage& shape, int column, int row) {
    constexpr int kStep = DistanceField::kOversampling;
    const int x = (column - DistanceField::kReachOutside) * kStep + kStep / 2;
    const int y = (row - DistanceField::kReachOutside) * kStep + kStep / 2;
    return CoverageAt(shape, x, y) + CoverageAt(shape, x - 1, y) + CoverageAt(shape, x, y - 1) +
               CoverageAt(shape, x - 1, y - 1) >
           4 * kHalfCovered;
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
