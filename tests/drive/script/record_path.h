#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

// Paths into a save record: "stage", "battleTeam[0]", "ownedCardVos[id=55].level",
// "bagPropVos[type=9,param=55].count", a map's entry "islandVos[3].selectMax", "battleTeam.size".

/// None when a list or map has no such entry. A field that no record has throws a `Failure`.
std::optional<Json> ReadPath(const Json& record, std::string_view path);

/// Makes the entries that are missing on the way. An object changes only the fields it names.
void WritePath(Json& record, std::string_view path, const Json& value);

/// A value as a script writes it: JSON, or else a bare text.
Json ParseValue(std::string_view text);

/// `comparison` is one of == != < <= > >= and "contains". Big numbers compare as numbers.
bool Compare(const Json& actual, std::string_view comparison, const Json& expected);
