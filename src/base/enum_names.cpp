/*
 * Splits the text of an enumeration's declaration into names and values, then searches that list
 * in either direction. The entries are views into the text, which must outlive them.
 */
#include "base/enum_names.h"

#include "base/numbers.h"
#include "base/strings.h"

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    for (std::string_view item : SplitViews(declaration, ',')) {
        const std::vector<std::string_view> sides = SplitViews(item, '=');
        if (Trim(sides[0]).empty()) continue;
        // Numbering goes on from a given value: "Lock = 1, Unlock, CanCollect = 4" yields 1, 2 and
        // 4.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        entries.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}
