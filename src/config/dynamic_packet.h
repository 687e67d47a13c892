#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Reads little-endian cells one after another from bytes that outlive it. The bytes may have
/// been downloaded, so a read past the end throws `ConfigError` before anything is allocated.
class DynamicPacket {
public:
    explicit DynamicPacket(std::string_view bytes) : rest(bytes) {}

    int32_t PackReadInt32();
    float PackReadFloat();
    bool PackReadBoolean();
    /// Malformed UTF-8 becomes U+FFFD.
    std::string PackReadString();
    /// The same text without a copy where it needs no mending: it views the bytes, or else
    /// `mended`, which it fills.
    std::string_view PackReadText(std::string& mended);

    size_t Remaining() const { return rest.size(); }

private:
    std::string_view Take(size_t count);

    std::string_view rest;
};
