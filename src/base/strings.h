#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Splits at every separator and keeps empty parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
/// The same parts as views into the text.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Reads the character at `position` and steps past it. A malformed byte reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& position);
constexpr bool StartsUtf8Character(char byte) {
    return (byte & 0xC0) != 0x80;
}
void AppendUtf8(std::string& text, char32_t character);
/// The length by which names are limited: an emoji counts twice.
int Utf16Length(std::string_view text);
