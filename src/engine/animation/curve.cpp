/*
 * Turns the rest of a script line into keys, then samples them at a time. Reading does the
 * checking: it rejects an empty list and times that go back, because sampling looks at the keys
 * without testing either again.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/script_line.h"
#include "engine/math/vec2.h"

Curve Curve::Read(ScriptLine& line, float duration, Ease defaultEase) {
    Curve curve;
    std::optional<Ease> ease = defaultEase;
    size_t timedKeys = 0;
    while (line.HasMore()) {
        const std::string_view word = line.Word();
        const std::optional<Ease> named = EaseNamed(word);
        if (word == "repeat") {
            curve.period = duration / line.PositiveNumber();
        } else if (word == "shift") {
            curve.shift = line.Number();
        } else if (word == "step" || named) {
            // `step` names no ease, so `named` is empty here, and an empty ease is what marks a
            // jump.
            ease = named;
        } else if (const size_t colon = word.find(':'); colon != word.npos) {
            ++timedKeys;
            curve.keys.push_back({line.ToNumber(word.substr(0, colon)),
                                  line.ToNumber(word.substr(colon + 1)), ease});
        } else {
            curve.keys.push_back({0, line.ToNumber(word), ease});
        }
    }

    const size_t count = curve.keys.size();
    if (count == 0) line.Fail("no values");
    if (timedKeys != 0 && timedKeys != count) line.Fail("give a time to all values or to none");
    // A shift alone makes the whole duration the period, so that the moved curve wraps round
    // instead of standing still at one end.
    if (curve.shift != 0 && curve.period == 0) curve.period = duration;
    const float span = curve.period > 0 ? curve.period : duration;
    // Three values over a span of 2 land at 0, 1 and 2. A single value stays at 0 and skips the
    // division by `count - 1`.
    for (size_t i = 1; timedKeys == 0 && i < count; ++i) {
        curve.keys[i].time = span * float(i) / float(count - 1);
    }
    if (!std::ranges::is_sorted(curve.keys, {}, &Key::time)) line.Fail("times must not go back");
    return curve;
}

float Curve::At(float time) const {
    time -= shift;
    // `floor` wraps negative times too: -0.5 with a period of 2 becomes 1.5. A time equal to the
    // period is left alone, so the last key is reached.
    if (period > 0 && (time < 0 || time > period)) time -= period * std::floor(time / period);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease) return last.value;
    // `next` is strictly later than `time` and `last` is not, so the divisor is above 0 even where
    // keys share a time.
    const float share = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, Eased(*next->ease, share));
}
