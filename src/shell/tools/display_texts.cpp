/*
 * Turns numbers, durations, dates and names into the texts that players read. The number overloads
 * keep values below 1000 plain and pass the rest to FormatUnit, which scales by thousands and adds
 * a suffix; a value that only rounding lifts to 1000 takes the same path, so the choice is made on
 * the finished text. Durations are first split into units by one shared type, and each formatter
 * then picks which units to show. Names come from the localization by key.
 */
#include <cmath>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "config/localization.h"
#include "shell/func_type.h"
#include "shell/tools.h"

namespace {

constexpr int kShownDigits = 4;
constexpr int kFirstWithUnit = 1000;

/// K, M, B, T, then four rounds through the alphabet: aa, Aa, AA, aA. Past those, a power of ten.
std::string UnitSuffix(int64_t thousands) {
    constexpr std::array kNamed{"", "K", "M", "B", "T"};
    constexpr std::array kRounds{"aa", "Aa", "AA", "aA"};
    constexpr int kLetters = 26;
    if (thousands < std::ssize(kNamed)) return kNamed[thousands];

    const int64_t place = thousands - std::ssize(kNamed);
    // Four rounds of 26 letters cover thousands 5 to 108; 109 is written as "e327".
    if (place / kLetters >= std::ssize(kRounds)) return fmt::format("e{}", thousands * 3);
    std::string suffix = kRounds[place / kLetters];
    // Both letters move together: thousands 5 is "aa", 6 is "bb", 30 is "zz", and 31 starts the
    // next round with "Aa".
    for (char& letter : suffix) letter = static_cast<char>(letter + place % kLetters);
    return suffix;
}

// A span of seconds split into units, each the remainder of the next larger one: 93784 is 1 day, 2
// hours, 3 minutes and 4 seconds. The total is narrowed to int first, so it has to fit one.
struct Duration {
    explicit Duration(int64_t total)
        : days(static_cast<int>(total) / Clock::kDay),
          hours(static_cast<int>(total) / Clock::kHour % 24),
          minutes(static_cast<int>(total) / Clock::kMinute % 60),
          seconds(static_cast<int>(total) % 60) {}

    int days, hours, minutes, seconds;
};

}  // namespace

std::string Tools::FormatUnit(const BigDouble& number) {
    if (!number.IsFinite()) return number.ToString();
    // Rounding to six digits first is what carries 999999.7 over into "1.000M".
    const BigDouble rounded(std::round(number.Mantissa() * 1e5), number.Exponent() - 5);
    // The exponent's remainder by 3 puts one to three digits before the point, and its quotient
    // picks the unit: 12500 has exponent 4, so it becomes 12.5 with thousands 1.
    const double leading = rounded.Mantissa() * std::pow(10, rounded.Exponent() % 3);
    int64_t thousands = rounded.Exponent() / 3;
    std::string digits = GeneralText(leading, kShownDigits);
    // Four digits of 999.96 are 1000, which is the next unit's first number: 999,960 is "1.000M".
    if (digits == "1000") {
        digits = "1";
        ++thousands;
    }
    while (digits.size() <= kShownDigits) digits += digits.find('.') == digits.npos ? ".0" : "0";
    // The digits have been padded to five characters, four digits and the point, so 12.5 reads
    // "12.50K" and 100000 reads "100.0K".
    return digits + UnitSuffix(thousands);
}

namespace {

/// A number below 1000 whose rounded text reads 1000 or more is shown in thousands as well.
bool ReadsAsThousands(const std::string& shown) {
    return ParseDouble(shown).value_or(0) >= kFirstWithUnit;
}

}  // namespace

std::string Tools::ToDisplayUnit(const BigDouble& target) {
    // Negative amounts are below 1000 too, so they go to the double overload and get no unit.
    return target < kFirstWithUnit ? ToDisplayUnit(target.ToDouble()) : FormatUnit(target);
}

std::string Tools::ToDisplayUnit(double target) {
    if (target >= kFirstWithUnit) return FormatUnit(target);
    // Three digits after the point read as a group of thousands to many players: a price of
    // 2.011 coins would be two thousand. Between 1 and 10 a number keeps two decimals, "2.01".
    const bool isInOnes = std::abs(target) >= 1 && std::abs(target) < 10;
    std::string shown = GeneralText(target, isInOnes ? kShownDigits - 1 : kShownDigits);
    // 999.96 rounds to "1000" at four digits and is therefore shown as "1.000K".
    return ReadsAsThousands(shown) ? FormatUnit(target) : shown;
}

std::string Tools::ToDisplayUnit(float target) {
    if (target >= kFirstWithUnit) return FormatUnit(target);
    // Two fixed decimals keep 999.96 as it is, while 999.996 would read "1000.00" and so moves on
    // to "1.000K".
    std::string shown = FixedText(target, 2);
    return ReadsAsThousands(shown) ? FormatUnit(target) : shown;
}

std::string Tools::ToDisplayUnit(int64_t target) {
    // Whole numbers below 1000 are printed exactly, so no rounding can lift them to 1000 and the
    // text needs no second look.
    return target < kFirstWithUnit ? std::to_string(target)
                                   : FormatUnit(static_cast<double>(target));
}

std::string Tools::FormatTime(int64_t seconds, bool showHour) {
    const Duration time(seconds);
    // Days are tested first, so showHour makes no difference from one day on. Below an hour it
    // does: 65 seconds is "01:05" without it and "00:01:05" with it.
    if (time.days > 0) return fmt::format("{}d:{:02}:{:02}", time.days, time.hours, time.minutes);
    if (time.hours <= 0 && !showHour) return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string Tools::FormatTimeDayMinuteSecDesc(int64_t seconds) {
    const Duration time(seconds);
    // The largest unit above zero decides the form, and what lies below the second unit is cut
    // off, not rounded: 7199 seconds is "1h 59m". A negative span passes every test and ends as an
    // empty text.
    if (time.days > 0) return fmt::format("{}d {}h", time.days, time.hours);
    if (time.hours > 0) return fmt::format("{}h {}m", time.hours, time.minutes);
    if (time.minutes > 0) return fmt::format("{}m {}s", time.minutes, time.seconds);
    return time.seconds > 0 ? fmt::format("{}s", time.seconds) : "";
}

std::string Tools::FormatTimePvp(int64_t seconds) {
    const Duration time(seconds);
    if (time.days >= 3) return FormatTimeDayMinuteSecDesc(seconds);
    // Days are folded into the hours, so 2 days and 3 hours show as 51.
    return fmt::format("{:02}:{:02}:{:02}", time.days * 24 + time.hours, time.minutes,
                       time.seconds);
}

std::string Tools::FormatOnlineTime(int64_t timestamp) {
    // This reads Clock directly, not the time that the calendar functions go by. A timestamp ahead
    // of that clock counts as just now and shows 0 minutes.
    const int64_t ago = std::max<int64_t>(Clock::NowSeconds() - timestamp, 0);
    if (ago < Clock::kHour)
        return Localization::Format("common_onlinetime_m", ago / Clock::kMinute);
    if (ago < Clock::kDay) return Localization::Format("common_onlinetime_h", ago / Clock::kHour);
    return Localization::Format("common_onlinetime_d", ago / Clock::kDay);
}

std::string Tools::FormatDateTimeYMDHMS(int64_t timeStamp) {
    const CivilTime time = Clock::Local(timeStamp);
    // The year and the seconds are wrapped around the shorter format, so a change to that one
    // shows here as well: "2026-" + "12-18 09:05" + ":07".
    return fmt::format("{:04}-{}:{:02}", time.year, FormatDateTimeMDHM(timeStamp), time.second);
}

// Hours run from 00 to 23: a twelve-hour clock with no am or pm would tell evening from morning
// by nothing.
std::string Tools::FormatDateTimeMDHM(int64_t timeStamp) {
    const CivilTime time = Clock::Local(timeStamp);
    return fmt::format("{:02}-{:02} {:02}:{:02}", time.month, time.day, time.hour, time.minute);
}

std::string Tools::SetColor(const std::string& content, const std::string& strHex) {
    // The # is added here, so strHex comes without it.
    return fmt::format("<color=#{}>{}</color>", strHex, content);
}

std::string Tools::NonBreakingSpace(const std::string& strText) {
    return ReplaceAll(strText, " ", "\u00A0");
}

std::string Tools::StringFormat(std::string strDesc, const std::vector<std::string>& datas) {
    for (size_t i = 0; i < datas.size(); ++i) {
        // The tripled braces produce the literal "{0}", "{1}" and so on. Values go in one after
        // another, so a "{1}" inside the first value is filled by the second.
        strDesc = ReplaceAll(strDesc, fmt::format("{{{}}}", i), datas[i]);
    }
    return strDesc;
}

std::string Tools::GetContryName(Contry contry) {
    // The key is built from the enum's number, 2 giving "Contry2", so renumbering Contry would
    // change which name is shown.
    return Localization::Get(fmt::format("Contry{}", static_cast<int>(contry)));
}

std::string Tools::GetFuncName(FuncType funcType) {
    // The keys have to match the localization entries letter for letter, unusual spellings
    // included. A FuncType that is not listed gets an empty name.
    static const std::map<FuncType, const char*> keys = {
        {FuncType::Shop, "function_shop"},
        {FuncType::Card, "function_card"},
        {FuncType::CaptainRoom, "function_captain_room"},
        {FuncType::Battle, "function_battle"},
        {FuncType::Trade, "function_trade"},
        {FuncType::NewWorld, "function_newworld"},
        {FuncType::CardLinks, "function_cardcombination"},
        {FuncType::SignIn, "function_signin"},
        {FuncType::BattleEscape, "function_island_battle"},
        {FuncType::BattlePvP, "function_arean"},
        {FuncType::CardSkin, "function_cardSkin"},
    };
    return keys.contains(funcType) ? Localization::Get(keys.at(funcType)) : "";
}
