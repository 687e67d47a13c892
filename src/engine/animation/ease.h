#pragma once

#include <optional>
#include <string_view>

/// The shapes of motion. After `Linear` they come in threes (in, out, in-out), one family each.
enum class Ease {
    Linear,
    // clang-format off
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};

/// How far a motion has come after the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// The ease of a name as content files write it: "linear", "out-back", "in-out-sine".
std::optional<Ease> EaseNamed(std::string_view name);
