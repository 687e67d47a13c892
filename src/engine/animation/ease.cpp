#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

/// A ball dropped from 1 that lands on 0 after three rebounds, each a quarter as high as the last.
float BallHeight(float t) {
    constexpr std::array<std::array<float, 2>, 4> kArcs{
        {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}}};
    const float x = t * 2.75f;
    for (const auto& [middle, halfWidth] : kArcs) {
        if (x <= middle + halfWidth) return halfWidth * halfWidth - (x - middle) * (x - middle);
    }
    return 0;
}

/// A family is given by its "in" curve; the other two are mirror images of it.
struct EaseFamily {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<EaseFamily, 9> kEaseFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kHalfTurn / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"elastic",
     [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / 0.3f); }},
    {"bounce", [](float t) { return BallHeight(1 - t); }},
}};

constexpr std::array<std::string_view, 3> kEasePrefixes{"in-", "out-", "in-out-"};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - 1;
    const auto in = kEaseFamilies[index / 3].in;
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    // The prefix first: most words that are asked about are numbers, and have none.
    for (size_t shape = 0; shape < kEasePrefixes.size(); ++shape) {
        if (!name.starts_with(kEasePrefixes[shape])) continue;
        const std::string_view familyName = name.substr(kEasePrefixes[shape].size());
        for (size_t family = 0; family < kEaseFamilies.size(); ++family) {
            if (kEaseFamilies[family].name == familyName) {
                return static_cast<Ease>(1 + family * kEasePrefixes.size() + shape);
            }
        }
    }
    return std::nullopt;
}
