#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// Reads a text asset line by line, or whole as "key = text" lines.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    bool canRead() const { return !rest.empty(); }
    /// The next line, skipping blank ones and leading control characters.
    std::optional<std::string_view> ReadLine();
    /// Skips "//" comments and malformed lines; a later line replaces an earlier one's key.
    std::unordered_map<std::string, std::string> ReadDictionary();

private:
    std::string_view rest;
};
