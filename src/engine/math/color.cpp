/*
 * Turns colour text into numbers, trying a fixed table of plain names first and hex digits after
 * it.
 */
#include "engine/math/color.h"

#include <charconv>
#include <string>

namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xff0000},
    {"green", 0x008000},  {"lime", 0x00ff00},   {"blue", 0x0000ff},   {"cyan", 0x00ffff},
    {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}, {"brown", 0xa52a2a},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Hex(rgb);
    }
    if (text.starts_with('#')) text.remove_prefix(1);

    std::string digits(text);
    // Doubles each digit of the short form, so "f80" becomes "ff8800"; six digits then gain "ff",
    // which is full alpha.
    if (text.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits always fit in 32 bits, so this fails only at a character that is no hex digit.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8, float(rgba & 0xff) / 255);
}
