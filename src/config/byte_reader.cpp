/*
 * Cuts lines off the front of one view, so reading only moves forward and lines stay views of the
 * caller's bytes, while the dictionary keeps copies.
 */
#include "config/byte_reader.h"

#include <algorithm>

#include "base/strings.h"

namespace {

std::string_view SkipEqualsSigns(std::string_view text) {
    // When nothing but equals signs is left the search gives npos, which min turns into the size,
    // as substr throws beyond it.
    return text.substr(std::min(text.find_first_not_of('='), text.size()));
}

}  // namespace

std::optional<std::string_view> ByteReader::ReadLine() {
    while (canRead() && static_cast<unsigned char>(rest.front()) < ' ') rest.remove_prefix(1);
    if (!canRead()) return std::nullopt;
    // Not `find_first_of("\r\n")`, which asks of each character whether it is in the set: the
    // texts of a language are 140,000 characters.
    const std::string_view upToNewline = rest.substr(0, rest.find('\n'));
    const std::string_view line = upToNewline.substr(0, upToNewline.find('\r'));
    // Drops one terminator if there is one; after "a\r\n" the '\n' stays for the next call to
    // skip.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> texts;
    while (const auto line = ReadLine()) {
        if (line->starts_with("//")) continue;
        const std::string_view pair = SkipEqualsSigns(*line);
        const std::string_view key = pair.substr(0, pair.find('='));
        const std::string_view text = SkipEqualsSigns(pair.substr(key.size()));
        // "a==b=c" gives key "a" and text "b=c"; without an equals sign the text is empty.
        if (!text.empty()) texts[std::string(Trim(key))] = ReplaceAll(Trim(text), "\\n", "\n");
    }
    return texts;
}
