#pragma once

#include <string>
#include <string_view>

#include "engine/math/vec2.h"

/// The rest of a script line, read from left to right. What is not as asked throws a `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    /// Up to the next blank that is not between double quotes; the quotes are dropped.
    std::string Next();
    /// Steps over the next word if it is this one.
    bool Accept(std::string_view word);
    bool NextIsNumber() const;
    double Number();
    /// Seconds, or with a unit: "90", "5m", "2h", "3d".
    double Duration();
    /// Window pixels from the top left, as a screen point with y up.
    Vec2 Point();
    /// All that is left, as written.
    std::string RawRest();
    /// The same, without quotes around the whole.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest;
};
