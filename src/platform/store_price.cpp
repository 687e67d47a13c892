#include "platform/store_price.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/numbers.h"

namespace {

struct Currency {
    std::string_view code;
    std::string_view sign;
    /// Yen and won have no coins below one.
    int decimals = 2;
};

constexpr std::array kCurrencies{
    Currency{"USD", "$"}, Currency{"EUR", "€"},   Currency{"GBP", "£"},   Currency{"JPY", "¥", 0},
    Currency{"CNY", "¥"}, Currency{"HKD", "HK$"}, Currency{"TWD", "NT$"}, Currency{"KRW", "₩", 0},
};

/// "1299" becomes "1,299".
std::string Grouped(std::string digits) {
    for (int at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

std::string StorePriceText(std::string_view isoCurrencyCode, double amount) {
    const Currency* currency = nullptr;
    for (const Currency& each : kCurrencies) {
        if (each.code == isoCurrencyCode) currency = &each;
    }
    const int decimals = currency ? currency->decimals : 2;

    // Counted in the smallest coin first, so that a float's 4.98999977 is 4.99 and 9.995 cannot
    // round its cents up into a wrong whole.
    const double scale = decimals == 0 ? 1 : 100;
    const int64_t coins = ToLong(RoundHalfEven(std::max(amount, 0.0) * scale));
    const int64_t whole = coins / static_cast<int64_t>(scale);
    std::string text = Grouped(std::to_string(whole));
    if (decimals > 0) {
        const int64_t cents = coins % 100;
        text += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    if (!currency) return std::string(isoCurrencyCode) + " " + text;
    return std::string(currency->sign) + text;
}
