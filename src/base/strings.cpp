/*
 * Cuts, joins and recases text byte by byte, and converts between UTF-8 and code points. Split
 * copies what SplitViews finds, while the views themselves last only as long as the text they
 * point into. Utf16Length measures by stepping DecodeUtf8 through the text.
 */
#include "base/strings.h"

#include <bit>

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // The rest after the last separator is added below, so "a,b," gives "a", "b" and "".
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = SplitViews(text, separator);
    return {parts.begin(), parts.end()};
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // Blank text must leave here, as the arithmetic below needs a real first position.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Replacements are
    // not searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return result;
}

// `position` must be below the text's size, since the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& position) {
    constexpr char32_t kMalformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading ones give the sequence length; none means ASCII, and exactly one marks a
    // continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMalformed;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts on it.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kMalformed;
        character = character << 6 | (text[position++] & 0x3F);
    }
    return character <= 0x10FFFF ? character : kMalformed;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) return text.push_back(static_cast<char>(character));
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves C0, E0 or F0 in the low byte for 1, 2 or 3 trailing bytes. U+20AC has two,
    // so its lead is E0 | 2 = E2.
    text.push_back(static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
    }
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t at = 0; at < text.size();) length += DecodeUtf8(text, at) > 0xFFFF ? 2 : 1;
    return length;
}
