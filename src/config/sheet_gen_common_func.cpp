#include "config/sheet_gen_common_func.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "config/config_error.h"

namespace {

template <class Number>
Number RequireNumber(std::optional<Number> parsed, std::string_view part) {
    if (!parsed)
        throw ConfigError(fmt::format("\"{}\" does not belong in a list of numbers", part));
    return *parsed;
}

/// As `SplitViews`, without making a list, since the tables hold many such texts. Their parts
/// are short, so they are looked through a character at a time.
template <class Visit>
void ForEachPart(std::string_view text, char separator, const Visit& visit) {
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != separator) continue;
        visit(text.substr(start, at - start));
        start = at + 1;
    }
    visit(text.substr(start));
}

/// Nearly every part is a few digits, perhaps after a minus, which cannot overflow; any other
/// goes the long way, with its blanks, its plus and its checks.
int IntOf(std::string_view part) {
    constexpr size_t kSafeDigits = 9;
    const bool isNegative = part.starts_with('-');
    const std::string_view digits = part.substr(isNegative ? 1 : 0);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || digits.size() > kSafeDigits || !std::ranges::all_of(digits, isDigit))
        return RequireNumber(ParseInt(part), part);
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return isNegative ? -value : value;
}

}  // namespace

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view text, char separator) {
    std::vector<int> list;
    if (text == "NULL" || text.empty()) return list;
    list.reserve(std::ranges::count(text, separator) + 1);
    ForEachPart(text, separator, [&list](std::string_view part) {
        if (!part.empty()) list.push_back(IntOf(part));
    });
    return list;
}

std::vector<float> SheetGenCommonFunc::GetListFloat(std::string_view text, char separator) {
    std::vector<float> list;
    ForEachPart(text, separator, [&list](std::string_view part) {
        list.push_back(RequireNumber(ParseFloat(part), part));
    });
    return list;
}

std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view text, char separator) {
    return Split(text, separator);
}
