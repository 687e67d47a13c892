#include "config/sheet_gen_common_func.h"

#include <fmt/format.h>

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

}  // namespace

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view text, char separator) {
    std::vector<int> list;
    if (text == "NULL") return list;
    for (const std::string_view part : SplitViews(text, separator)) {
        if (!part.empty()) list.push_back(RequireNumber(ParseInt(part), part));
    }
    return list;
}

std::vector<float> SheetGenCommonFunc::GetListFloat(std::string_view text, char separator) {
    std::vector<float> list;
    for (const std::string_view part : SplitViews(text, separator)) {
        list.push_back(RequireNumber(ParseFloat(part), part));
    }
    return list;
}

std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view text, char separator) {
    return Split(text, separator);
}
