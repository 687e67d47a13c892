#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"

class ScriptLine;

/// A value over time, given by keys. Before the first key and after the last it stands still.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value comes here from the key before; none means that it jumps.
        std::optional<Ease> ease = Ease::Linear;
    };

    /// Reads the rest of a line: values spread evenly over `duration` or given as `time:value`,
    /// with an ease or `step` before the keys that it shapes, and `repeat N` or `shift SECONDS`.
    static Curve Read(ScriptLine& line, float duration, Ease defaultEase);

    float At(float time) const;

    std::vector<Key> keys;
    /// When above 0, the keys start over after this long.
    float period = 0;
    float shift = 0;
};
