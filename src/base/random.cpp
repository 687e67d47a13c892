/*
 * Draws repeatable numbers from 64-bit seeds. Two shared streams exist from first use: a general
 * one, reached through a pointer that can be redirected, and a cosmetic one.
 */
#include "base/random.h"

#include <random>

uint64_t RandomStream::Bits() {
    // SplitMix64
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and nothing
    // rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because INT_MAX - INT_MIN would overflow an int.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % width));
}

namespace {

RandomStream& General() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // Assigns into the existing object, so the pointer in Current() stays valid.
    General() = RandomStream(seed);
    Cosmetic() = RandomStream(~seed);
}

RandomStream& Random::Rules() {
    return *Current();
}

RandomStream*& Random::Current() {
    static RandomStream* current = &General();
    return current;
}

RandomStream& Random::Cosmetic() {
    static RandomStream stream(std::random_device{}());
    return stream;
}
