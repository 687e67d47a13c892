#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    /// Where it begins in the text.
    size_t byteOffset = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// A tag left open lasts to the end, a stray closing tag is dropped, and anything else between
/// angle brackets is ordinary text. Without `readTags`, so is everything.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readTags);
