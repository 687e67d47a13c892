#include "config/dynamic_packet.h"

#include <bit>

#include "base/strings.h"
#include "config/config_error.h"

namespace {

std::string WithValidUtf8(std::string_view bytes) {
    std::string text;
    for (size_t position = 0; position < bytes.size();)
        AppendUtf8(text, DecodeUtf8(bytes, position));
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
