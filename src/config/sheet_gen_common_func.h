#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Turns a table's text cell into a list. The three kinds differ on purpose in what they make of
/// empty parts and of "NULL". A part that is not a number throws `ConfigError`.
class SheetGenCommonFunc {
public:
    /// "NULL" is the empty list, and empty parts are skipped.
    static std::vector<int> GetListInt(std::string_view text, char separator = ';');
    /// Every part must be a number, so this list is never empty.
    static std::vector<float> GetListFloat(std::string_view text, char separator = ';');
    /// Keeps every part: the empty text is a list of one empty text.
    static std::vector<std::string> GetListString(std::string_view text, char separator = ';');
};
