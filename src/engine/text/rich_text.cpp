/*
 * Turns a text with tags into a flat list of characters, each carrying its own size, colour,
 * weight and slant. `ParseRichText` walks the bytes once, hands each possible tag to `OpenTags`,
 * and has it dress every character with what is open at that point.
 */
#include "engine/text/rich_text.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace {

// Caps only sizes given by tags, not the base size.
constexpr float kLargestTagSize = 400;

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : baseSize(baseSize) {}

    /// False when `tag` is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
        } else if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? bold : italic;
            // Held at 0, or a stray closing tag would cancel the next opening one.
            depth = std::max(0, depth - 1);
        } else if (tag.starts_with("color=")) {
            // Pushed whatever the value says, so that the closing tag removes this entry and not
            // an outer one. An unreadable size likewise pushes the base size.
            colors.push_back(Color::Parse(ValueOf(tag)));
        } else if (tag.starts_with("size=")) {
            sizes.push_back(ReadSize(ValueOf(tag)));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Dress(char32_t code, size_t byteOffset) const {
        return {code,
                byteOffset,
                sizes.empty() ? baseSize : sizes.back(),
                colors.empty() ? std::nullopt : colors.back(),
                bold > 0,
                italic > 0};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = Trim(tag.substr(tag.find('=') + 1));
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    float ReadSize(std::string_view value) const {
        const bool percent = value.ends_with('%');
        // `percent` counts as 1 here and cuts off the sign. A percentage is of the base size, not
        // of the enclosing tag's: with base 40, "150%" gives 60.
        const std::optional<float> number = ParseFloat(value.substr(0, value.size() - percent));
        // Written as a negation so that NaN is refused too.
        if (!number || !(*number > 0)) return baseSize;
        return std::min(percent ? baseSize * *number / 100 : *number, kLargestTagSize);
    }

    float baseSize;
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readTags) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    for (size_t at = 0; at < text.size();) {
        if (readTags && text[at] == '<') {
            const size_t end = text.find('>', at);
            // If this is no tag, only the '<' is taken as text and the scan goes on right after
            // it: "<<b>" gives a '<' and then opens bold.
            if (end != text.npos && tags.Apply(text.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
        }
        // Saved first, because decoding moves `at` past the character.
        const size_t begin = at;
        const char32_t code = DecodeUtf8(text, at);
        if (code != '\r') characters.push_back(tags.Dress(code == '\t' ? ' ' : code, begin));
    }
    return characters;
}
