/*
 * Runs Skyline beside a slow model that tries every column, and expects the same spot, or the same
 * refusal, for each rectangle.
 */
#include "engine/draw/skyline.h"

#include <gmock/gmock.h>

#include <random>

namespace {

/// The rule itself: the lowest spot of all, and of those the furthest left.
struct PlainSkyline {
    std::optional<Skyline::Spot> Place(int width, int height) {
        std::optional<Skyline::Spot> best;
        for (int x = 0; x + width <= std::ssize(tops); ++x) {
            // A rectangle rests on the tallest column beneath it. With tops 3, 1, 1 and width 2, x
            // 0 gives 3 and x 1 gives 1. The strict < below keeps the leftmost of equal spots.
            const int y = std::ranges::max(std::span(tops).subspan(x, width));
            if (y + height <= ceiling && (!best || y < best->y)) best = {x, y};
        }
        // Gaps under the rectangle are lost for good.
        if (best) std::fill_n(tops.begin() + best->x, width, best->y + height);
        return best;
    }

    std::vector<int> tops;
    int ceiling;
};

TEST(SkylineTest, EachRectangleSinksToTheLowestSpotFurthestLeft) {
    std::mt19937 random(7);
    for (int side : {64, 300}) {
        Skyline room(side, side);
        for (int round = 0; round < 40; ++round) {
            // The same room serves every round of a side, so anything Clear left behind would
            // show.
            room.Clear();
            PlainSkyline plain{std::vector<int>(size_t(side)), side};
            for (int placed = 0; placed < 60; ++placed) {
                const int width = std::uniform_int_distribution(1, side / 4)(random);
                const int height = std::uniform_int_distribution(1, side / 6)(random);
                const auto spot = room.Place(width, height);
                const auto expected = plain.Place(width, height);
                ASSERT_EQ(spot.has_value(), expected.has_value()) << side << " " << round;
                if (!spot) continue;
                ASSERT_EQ(spot->x, expected->x) << side << " " << round;
                ASSERT_EQ(spot->y, expected->y) << side << " " << round;
            }
        }
    }
}

}  // namespace
