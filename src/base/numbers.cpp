/*
 * Converts between numbers and text and cuts doubles to integers, without undefined casts or
 * locale. Whole-number results go through Saturate, and reading goes through ParseWhole. Writing
 * first turns the magnitude into a Decimal, rounds it there with Keep, lays it out with Fixed, and
 * adds the sign last.
 */
#include "base/numbers.h"

#include <charconv>

#include "base/strings.h"

namespace {

template <class Int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // For int64_t the maximum becomes 2^63 as a double, one above the real limit, so the test must
    // include equality: casting 2^63 itself would be undefined. NaN has to be caught earlier,
    // since it fails both comparisons.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. "+5" passes as 5, while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters refuse the whole text, so "12a" gives none, as do "3.5" for an int, an
    // empty text and a number out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A magnitude as decimal digits, so that 1.005 rounds the way it reads, not the way it is stored.
struct Decimal {
    explicit Decimal(double value) {
        // Fifteen significant digits hide the storage error: 1.005 gives "1.00500000000000e+00",
        // so the digits are 1005 and zeros, and the exponent, read from index 17, is 0.
        const std::string text = fmt::format("{:.14e}", std::abs(value));
        digits = text[0] + text.substr(2, 14);
        exponent = ParseInt(std::string_view(text).substr(17)).value();
    }

    void Keep(int count) {
        if (count >= std::ssize(digits)) return;
        const bool up = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Nines were dropped as they carry. 1.996 cut to three digits goes from "199" to "1" to
        // "2"; 9.96 cut to two runs empty and becomes "1" with the exponent raised to 1.
        if (!digits.empty()) {
            ++digits.back();
        } else {
            digits = "1";
            ++exponent;
        }
    }

    bool IsZero() const { return digits.find_first_not_of('0') == digits.npos; }

    std::string Fixed(int decimals) const {
        std::string text;
        for (int place = std::max(exponent, 0); place >= -decimals; --place) {
            if (place == -1) text += '.';
            // Places outside the stored digits read as zero, which fills both ends: digits "5"
            // with exponent -2 give "0.05".
            const int index = exponent - place;
            text += index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
        }
        return text;
    }

    std::string digits;
    int exponent;
};

std::string WithoutTrailingZeros(std::string text) {
    if (text.find('.') == text.npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

double RoundHalfEven(double value) {
    // Follows the current floating-point rounding mode, which by default sends ties to even: 2.5
    // gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}
int ToInt(double value) {
    return Saturate<int>(value);
}
int64_t ToLong(double value) {
    return Saturate<int64_t>(value);
}
int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseWhole<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string GeneralText(double value, int digits) {
    constexpr int kLowestPlainExponent = -4;
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal decimal(value);
    // Rounding comes before the choice of form because it can raise the exponent: 999.6 at 3
    // digits becomes 1E+03.
    decimal.Keep(digits);
    const std::string sign = value < 0 ? "-" : "";
    if (decimal.exponent >= kLowestPlainExponent && decimal.exponent < digits) {
        return sign + WithoutTrailingZeros(decimal.Fixed(digits - 1 - decimal.exponent));
    }
    const int exponent = std::exchange(decimal.exponent, 0);
    return fmt::format("{}{}E{:+03}", sign, WithoutTrailingZeros(decimal.Fixed(digits)), exponent);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal decimal(value);
    // Turns decimals into significant digits: 1.005 with 2 decimals keeps 0 + 1 + 2 = 3 and gives
    // "1.01".
    decimal.Keep(decimal.exponent + 1 + decimals);
    // The sign is dropped when nothing but zeros is left, so -0.001 with 2 decimals reads "0.00".
    return (value < 0 && !decimal.IsZero() ? "-" : "") + decimal.Fixed(decimals);
}

std::string TrimmedText(double value, int decimals) {
    return WithoutTrailingZeros(FixedText(value, decimals));
}
