/*
 * Draws random numbers, weighted indices and directions; only the battles' generator keeps its
 * state here, in randSeed, and the other draws leave it untouched.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "shell/tools.h"

double Tools::CostomRandom() {
    constexpr double kModulus = 233280;
    randSeed = std::fmod(randSeed * 9301 + 49297, kModulus);
    // Only the result is rounded, not the seed. Seed 0 becomes 49297 and returns 0.2113; a seed of
    // 233279 returns exactly 1.
    return RoundHalfEven(randSeed / kModulus * 10000) / 10000;
}

int Tools::GetRandomIndex(const std::vector<int>& weightArr) {
    const int total = std::accumulate(weightArr.begin(), weightArr.end(), 0);
    const float roll = std::trunc(Random::Value() * static_cast<float>(total));
    int sum = 0;
    for (int index = 0; index < std::ssize(weightArr); ++index) {
        sum += weightArr[index];
        // Weights {1, 3} give index 0 for roll 0 and index 1 for rolls 1 to 3. An entry of weight
        // 0 is not picked.
        if (static_cast<float>(sum) > roll) return index;
    }
    Log::Warn("GetRandomIndex 随机错误!");
    return 0;
}

Dir Tools::RandomOneOtherDir(Dir dir) {
    Dir other = dir;
    while (other == dir) other = static_cast<Dir>(Random::Cosmetic().Range(1, 5));
    return other;
}

Dir Tools::Inversed(Dir dir) {
    switch (dir) {
        case Dir::Left: return Dir::Right;
        case Dir::Right: return Dir::Left;
        case Dir::Up: return Dir::Down;
        case Dir::Down: return Dir::Up;
        default: return Dir::None;
    }
}
