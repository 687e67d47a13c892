#pragma once

#include <cstdint>

/// A stream of chance that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Bits();
    /// From 0 up to, never reaching, 1.
    float Value();
    /// From min up to, never reaching, max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t state;
};

/// The game's general source of chance. Battles have a generator of their own.
class Random {
public:
    /// Without a seed, every run differs.
    static void Seed(uint64_t seed);

    static float Value() { return Rules().Value(); }
    static int Range(int min, int max) { return Rules().Range(min, max); }
    static float Range(float min, float max) { return Rules().Range(min, max); }

    /// For sparks, shakes and strollers, so that what is on screen never changes what is drawn
    /// from a chest.
    static RandomStream& Cosmetic();

private:
    friend class RandomScope;
    static RandomStream& Rules();
    static RandomStream*& Current();
};

/// While it lives, the game's general chance is drawn from another stream: a feature whose
/// chance runs on its own clock leaves every other draw of the game as it was.
class RandomScope {
public:
    explicit RandomScope(RandomStream& stream) : previous(Random::Current()) {
        Random::Current() = &stream;
    }
    ~RandomScope() { Random::Current() = previous; }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    RandomStream* previous;
};
