#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "base/random.h"

/// An enumeration by its number, so that a failure can be read.
template <class Outcome>
std::string OutcomeName(const Outcome& outcome) {
    if constexpr (std::is_enum_v<Outcome>) {
        return testing::PrintToString(static_cast<std::underlying_type_t<Outcome>>(outcome));
    } else {
        return testing::PrintToString(outcome);
    }
}

/// Draws over and over from the game's general chance, seeded so that every run sees the same
/// numbers, and expects each outcome as often as its share of the weights. An outcome of weight 0,
/// or one that has no weight at all, must never come. The leeway is four and a half times what
/// chance alone strays by, so a sound pick passes with any seed and a pick that leans one way by a
/// few in a hundred does not.
template <class Draw, class Outcome>
void ExpectOdds(Draw draw, const std::map<Outcome, double>& weights, int draws = 40'000,
                uint64_t seed = 7) {
    Random::Seed(seed);
    std::map<Outcome, int> counts;
    for (int n = 0; n < draws; ++n) ++counts[draw()];
    double total = 0;
    for (const auto& [outcome, weight] : weights) total += weight;
    for (const auto& [outcome, count] : counts) {
        const auto found = weights.find(outcome);
        EXPECT_TRUE(found != weights.end() && found->second > 0)
            << OutcomeName(outcome) << " came " << count << " times of " << draws
            << " though it weighs nothing";
    }
    for (const auto& [outcome, weight] : weights) {
        if (weight <= 0) continue;
        const double expected = weight / total;
        const double seen = double(counts[outcome]) / draws;
        const double leeway = 4.5 * std::sqrt(expected * (1 - expected) / draws);
        EXPECT_NEAR(seen, expected, leeway)
            << OutcomeName(outcome) << " of weight " << weight << " in " << total;
    }
}
