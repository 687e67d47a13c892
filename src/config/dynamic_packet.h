#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Reads little-endian cells one after another from bytes that outlive it. The bytes may have
/// been downloaded, so a read past the end throws `ConfigError` before anything is allocated.
class DynamicPacket {
public:
    /// Appends the next bytes to the end of `window`; false when there are none.
    using Source = std::function<bool(std::string& window)>;

    explicit DynamicPacket(std::string_view bytes) : rest(bytes) {}
    /// Reads bytes as `source` gives them, keeping only those not yet read. A text that a read
    /// answers views them only until the next read.
    explicit DynamicPacket(Source source) : source(std::move(source)) {}

    int32_t PackReadInt32();
    /// A moment in time, which outgrows 32 bits in 2038.
    int64_t PackReadInt64();
    float PackReadFloat();
    bool PackReadBoolean();
    /// Malformed UTF-8 becomes U+FFFD.
    std::string PackReadString();
    /// The same text without a copy where it needs no mending: it views the bytes, or else
    /// `mended`, which it fills.
    std::string_view PackReadText(std::string& mended);

    size_t Remaining() const { return rest.size(); }
    /// Whether `count` bytes remain to be read, asking the source for them if need be.
    bool HasAtLeast(size_t count) { return count <= rest.size() || Refill(count); }

private:
    std::string_view Take(size_t count);
    bool Refill(size_t count);

    std::string_view rest;
    Source source;
    /// What the source gave and is not yet read, at its end.
    std::string window;
};
