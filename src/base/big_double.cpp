/*
 * Does arithmetic on numbers past the range of a double by keeping a value and a separate power of
 * ten. Sums, products and quotients hand their raw results to the two constructors, which restore
 * one form: scale 0 for everyday sizes, otherwise a mantissa from 1 up to 10 with its scale. Zero,
 * infinity and NaN stay at scale 0 too. Comparison relies on that form, since it lets the scales
 * alone rank two numbers of the same sign.
 */
#include "base/big_double.h"

#include "base/log.h"
#include "base/numbers.h"

namespace {

/// Numbers from 10^-15 up to 10^15 are held as plain doubles.
constexpr int kPlainDigits = 15;
constexpr double kPlainLimit = 1e15;
constexpr double kPlainFloor = 1e-15;
/// Of two numbers this many digits apart, the smaller is lost in a sum.
constexpr int kSignificantDigits = 17;
/// Far below the end of int64, so that adding two exponents cannot overflow.
constexpr int64_t kMaxExponent = int64_t{1} << 60;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// value x 10^digits. Dividing for negative digits keeps the power of ten exact.
double Shift(double value, int64_t digits) {
    constexpr int kStep = 300;
    // A double spans roughly 10^-324 to 10^308, so a shift by 900 digits already ends in 0 or
    // infinity. The steps of 300 keep each power of ten itself finite.
    digits = std::clamp<int64_t>(digits, -3 * kStep, 3 * kStep);
    for (; digits > kStep; digits -= kStep) value *= 1e300;
    for (; digits < -kStep; digits += kStep) value /= 1e300;
    const double power = std::pow(10.0, static_cast<double>(std::abs(digits)));
    return digits < 0 ? value / power : value * power;
}

bool HasDigits(double value) {
    return value != 0 && std::isfinite(value);
}

int DecimalExponent(double value) {
    // The logarithm can round across a power of ten, so the guess may be one off and the mantissa
    // corrects it. For 999999999999999.875 it can round to 15; the mantissa is then just below 1
    // and the answer 14. Zero, infinity and NaN must be kept out by the caller.
    const int guess = FloorToInt(std::log10(std::abs(value)));
    const double mantissa = std::abs(Shift(value, -guess));
    return guess + (mantissa >= 10) - (mantissa < 1);
}

double MantissaOf(double value, int exponent) {
    const double magnitude = std::abs(Shift(value, -exponent));
    // Rounding in the shift can land on 10 or just below 1; the clamp holds the magnitude to 1 up
    // to the last double before 10.
    return std::copysign(std::clamp(magnitude, 1.0, std::nextafter(10.0, 0.0)), value);
}

/// Moving the point costs a last bit now and then: 1.1 x 10^2 must be 110, not a hair above.
double SnapToWhole(double value) {
    const double whole = std::round(value);
    // The allowance grows with the number: about 5e-14 for 110. Around 0 it is 0, so small
    // fractions pass unchanged.
    const double hair = std::abs(whole) * 2 * std::numeric_limits<double>::epsilon();
    return std::abs(value - whole) <= hair ? whole : value;
}

}  // namespace

BigDouble::BigDouble(double number) : value(number) {
    if (!HasDigits(number)) return;
    if (std::abs(number) >= kPlainFloor && std::abs(number) < kPlainLimit) return;
    scale = DecimalExponent(number);
    value = MantissaOf(number, static_cast<int>(scale));
}

BigDouble::BigDouble(double mantissa, int64_t exponent) : value(mantissa) {
    if (!HasDigits(mantissa)) return;
    const int ownDigits = DecimalExponent(mantissa);
    // Clamping first keeps this sum inside int64 whatever exponent the caller gives.
    const int64_t total = std::clamp(exponent, -2 * kMaxExponent, 2 * kMaxExponent) + ownDigits;
    if (total > kMaxExponent) {
        value = std::copysign(kInfinity, mantissa);
    } else if (total < -kMaxExponent) {
        value = 0;
    } else if (total >= -kPlainDigits && total < kPlainDigits) {
        *this = SnapToWhole(Shift(mantissa, exponent));
    } else {
        // 25 x 10^20 has one digit of its own beyond the units, so it is stored as 2.5 with scale
        // 21.
        value = MantissaOf(mantissa, ownDigits);
        scale = total;
    }
}

std::optional<BigDouble> BigDouble::TryParse(std::string_view text) {
    const size_t split = text.find_first_of("eE");
    const std::optional<double> mantissa = ParseDouble(text.substr(0, split));
    // Only the exact spelling "NaN" may give NaN; any other text that parses to it is refused.
    if (!mantissa || (std::isnan(*mantissa) && text != "NaN")) return std::nullopt;
    if (split == text.npos) return BigDouble(*mantissa);
    const std::optional<int64_t> exponent = ParseLong(text.substr(split + 1));
    return exponent ? std::optional(BigDouble(*mantissa, *exponent)) : std::nullopt;
}

BigDouble BigDouble::Parse(std::string_view text) {
    if (const std::optional<BigDouble> number = TryParse(text)) return *number;
    Log::Error("Invalid argument: {}", text);
    return 0;
}

double BigDouble::Mantissa() const {
    return IsPlain() && HasDigits(value) ? MantissaOf(value, DecimalExponent(value)) : value;
}

int64_t BigDouble::Exponent() const {
    return IsPlain() && HasDigits(value) ? DecimalExponent(value) : scale;
}

double BigDouble::ToDouble() const {
    return IsPlain() ? value : Shift(value, scale);
}
bool BigDouble::IsNaN() const {
    return std::isnan(value);
}
bool BigDouble::IsFinite() const {
    return std::isfinite(value);
}

std::string BigDouble::ToString() const {
    const int64_t exponent = Exponent();
    // Zero, infinity and NaN report exponent 0, so they are written this way as well.
    if (exponent >= -6 && exponent <= 20) return GeneralText(ToDouble());
    return fmt::format("{}E{:+}", GeneralText(Mantissa()), exponent);
}

BigDouble BigDouble::Pow(BigDouble base, double power) {
    const double direct = std::pow(base.ToDouble(), power);
    if (!HasDigits(base.value) || std::isnan(direct)) return direct;
    // The direct result stands only if neither it nor the base overflowed, vanished or went
    // subnormal as a double. Otherwise the power is worked out through logarithms.
    if (std::isnormal(direct) && std::isnormal(base.ToDouble())) return direct;

    const double digits = Log10(Abs(base)) * power;
    // The whole part becomes the exponent and the rest the mantissa. 2 x 10^200 squared has about
    // 400.602 digits, which gives 10^0.602, or 4, x 10^400.
    const double whole = std::floor(digits);
    // Log10 needs a positive number, so the sign is worked out apart: 1 for an even power, -1 for
    // an odd one, NaN for a fraction.
    const double sign = base.value < 0 ? std::pow(-1.0, power) : 1;
    return {sign * std::pow(10.0, digits - whole), ToLong(whole)};
}

double BigDouble::Log10(BigDouble number) {
    return std::log10(number.value) + static_cast<double>(number.scale);
}

BigDouble BigDouble::Ceiling(BigDouble number) {
    // A negative scale means a magnitude below 10^-15, so only the sign matters.
    if (number.scale < 0) return number.value > 0 ? 1 : 0;
    return number.IsPlain() ? std::ceil(number.value) : number;
}

BigDouble BigDouble::Floor(BigDouble number) {
    return -Ceiling(-number);
}

BigDouble BigDouble::Round(BigDouble number) {
    return number.scale > 0 ? number : RoundHalfEven(number.ToDouble());
}

BigDouble BigDouble::operator-() const {
    BigDouble negated = *this;
    // Subtracting from 0 keeps a negated zero from becoming -0.
    negated.value = 0 - value;
    return negated;
}

BigDouble operator+(BigDouble a, BigDouble b) {
    if ((a.IsPlain() && b.IsPlain()) || !a.IsFinite() || !b.IsFinite()) return a.value + b.value;
    // Zero reports exponent 0, so without these two checks it would outrank a number such as
    // 10^-20 and swallow it.
    if (a.value == 0) return b;
    if (b.value == 0) return a;
    if (a.Exponent() < b.Exponent()) std::swap(a, b);
    if (a.Exponent() - b.Exponent() > kSignificantDigits) return a;
    // The smaller number is brought to the larger one's scale. For 1.5 x 10^16 plus 5 x 10^14, the
    // second becomes 0.05 and the sum 1.55 x 10^16.
    return {a.value + Shift(b.value, b.scale - a.scale), a.scale};
}

BigDouble operator*(BigDouble a, BigDouble b) {
    if (a.IsPlain() && b.IsPlain()) return a.value * b.value;
    return {a.value * b.value, a.scale + b.scale};
}

BigDouble operator/(BigDouble a, BigDouble b) {
    if (a.IsPlain() && b.IsPlain()) return a.value / b.value;
    return {a.value / b.value, a.scale - b.scale};
}

std::partial_ordering operator<=>(BigDouble a, BigDouble b) {
    const bool sameSign = (a.value < 0) == (b.value < 0);
    if (a.scale == b.scale || !sameSign || !HasDigits(a.value) || !HasDigits(b.value)) {
        return a.value <=> b.value;
    }
    // Below zero the larger scale is the smaller number: -2 x 10^20 comes before -5.
    return a.value > 0 ? a.scale <=> b.scale : b.scale <=> a.scale;
}
