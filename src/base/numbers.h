#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one way each of rounding, cutting, reading and writing numbers. Saves, prices and replays
// depend on all machines doing these alike.

/// The nearest whole number; a tie goes to the even one.
double RoundHalfEven(double value);

/// Cut toward zero and held at the ends of the range; NaN gives 0.
int ToInt(double value);
int64_t ToLong(double value);

inline int RoundToInt(double value) {
    return ToInt(RoundHalfEven(value));
}
int FloorToInt(double value);
int CeilToInt(double value);

/// Strict and free of any locale: blanks around the number and a leading "+" are all that pass.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// At most `digits` significant digits, ties rounded up, no trailing zeros. Very large and very
/// small numbers take an exponent: 1500, 0.25, 1E+15, 1E-05.
std::string GeneralText(double value, int digits = 15);
inline std::string GeneralText(float value) {
    return GeneralText(static_cast<double>(value), 7);
}

/// Exactly `decimals` decimals, ties rounded up: 2.50.
std::string FixedText(double value, int decimals);
/// A share as a percentage with one decimal: 0.255 is 25.5%.
inline std::string PercentText(double share) {
    return FixedText(share * 100, 1) + "%";
}
/// At most `decimals` decimals: 2.5, 3.
std::string TrimmedText(double value, int decimals);
