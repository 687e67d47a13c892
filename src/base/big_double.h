#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A number far beyond the range of a double, for coins, incomes and prices.
/// Whole numbers below 10^15 stay exact through adding, subtracting and comparing.
class BigDouble {
public:
    constexpr BigDouble() = default;
    BigDouble(double value);
    /// mantissa x 10^exponent
    BigDouble(double mantissa, int64_t exponent);

    /// Reads "1500", "2.5e21", "2.5E+400" and "NaN".
    static std::optional<BigDouble> TryParse(std::string_view text);
    /// For texts of our own tables: logs an error and gives 0 when the text is no number.
    static BigDouble Parse(std::string_view text);

    /// From 1 up to 10 in magnitude, or 0.
    double Mantissa() const;
    int64_t Exponent() const;
    /// Infinite when the number is too large for a double.
    double ToDouble() const;
    /// "1500", "0.25", "1E+20", "2.5E+21"
    std::string ToString() const;
    bool IsNaN() const;
    bool IsFinite() const;

    static BigDouble Pow(BigDouble base, double power);
    static double Log10(BigDouble value);
    static BigDouble Ceiling(BigDouble value);
    static BigDouble Floor(BigDouble value);
    /// A tie goes to the even number.
    static BigDouble Round(BigDouble value);
    static BigDouble Abs(BigDouble value) { return value < 0 ? -value : value; }
    static BigDouble Min(BigDouble a, BigDouble b) { return b < a ? b : a; }
    static BigDouble Max(BigDouble a, BigDouble b) { return a < b ? b : a; }

    BigDouble operator-() const;
    friend BigDouble operator+(BigDouble a, BigDouble b);
    friend BigDouble operator-(BigDouble a, BigDouble b) { return a + -b; }
    friend BigDouble operator*(BigDouble a, BigDouble b);
    friend BigDouble operator/(BigDouble a, BigDouble b);
    BigDouble& operator+=(BigDouble other) { return *this = *this + other; }
    BigDouble& operator-=(BigDouble other) { return *this = *this - other; }
    BigDouble& operator*=(BigDouble other) { return *this = *this * other; }
    BigDouble& operator/=(BigDouble other) { return *this = *this / other; }
    friend bool operator==(BigDouble a, BigDouble b) = default;
    friend std::partial_ordering operator<=>(BigDouble a, BigDouble b);

private:
    bool IsPlain() const { return scale == 0; }

    // The number is value x 10^scale. In everyday magnitudes scale is 0 and value is simply the
    // number, which is what keeps whole numbers exact; outside them value is the mantissa.
    double value = 0;
    int64_t scale = 0;
};
