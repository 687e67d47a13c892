#pragma once

#include <cstdint>

/// The time of the frame being run, in seconds. For dates, see the wall clock in `base`.
class Time {
public:
    /// The length of this frame, times the time scale.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    /// The sum of all frames so far.
    static double Now() { return now; }
    static double UnscaledNow() { return unscaledNow; }
    static int64_t FrameCount() { return frameCount; }

    /// At 0 the game stands still, but frames still run and input still works.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

private:
    friend class Scene;

    static void BeginFrame(float realSeconds) {
        unscaledDelta = realSeconds;
        delta = realSeconds * scale;
        unscaledNow += unscaledDelta;
        now += delta;
        ++frameCount;
    }

    static inline float scale = 1;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline int64_t frameCount = 0;
};
