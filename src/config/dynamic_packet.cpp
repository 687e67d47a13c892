#include "config/dynamic_packet.h"

#include <bit>

#include "config/config_error.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct Utf8Sequence {
    size_t length;
    bool wellFormed;
};

/// The character at the start of `text`, or the bytes that began one and broke off.
Utf8Sequence NextUtf8Sequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {1, true};
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    // The second byte's range is what rules out overlong forms, surrogates and U+110000 up.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const size_t length = std::countl_one(lead);
    for (size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {i, false};
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < low || next > high) return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

std::string WithValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, wellFormed] = NextUtf8Sequence(bytes);
        text += wellFormed ? bytes.substr(0, length) : kReplacementCharacter;
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace

int32_t DynamicPacket::PackReadInt32() {
    uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : Take(sizeof value)) {
        value |= uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<int32_t>(value);
}

float DynamicPacket::PackReadFloat() {
    return std::bit_cast<float>(PackReadInt32());
}

bool DynamicPacket::PackReadBoolean() {
    return Take(1)[0] != 0;
}

std::string DynamicPacket::PackReadString() {
    const int32_t length = PackReadInt32();
    if (length < 0) throw ConfigError("a text has a negative length");
    return WithValidUtf8(Take(length));
}

std::string_view DynamicPacket::Take(size_t count) {
    if (count > rest.size()) throw ConfigError("the data ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}
