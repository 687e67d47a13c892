/*
 * Decodes cells from a view of the unread bytes. Every read goes through Take, which asks the
 * source for more when the view is too short and throws before moving on if that fails. With a
 * source, the view is always the tail of the window, so a refill may move the bytes under texts
 * answered earlier.
 */
#include "config/dynamic_packet.h"

#include <bit>
#include <cstring>

#include "base/strings.h"
#include "config/config_error.h"

namespace {

/// Whether the bytes are already what decoding and encoding them again would give: well formed,
/// and each character in its shortest form. Nearly every text is, most of them plain ASCII.
bool IsPlainUtf8(std::string_view bytes) {
    constexpr std::string_view kReplacement = "\uFFFD";
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (size_t position = 0; position < bytes.size();) {
        uint64_t eight = 0;
        if (bytes.size() - position >= sizeof eight) {
            std::memcpy(&eight, bytes.data() + position, sizeof eight);
            // No high bit in eight bytes means eight ASCII characters. Each byte has the same
            // mask, so the machine's byte order does not matter.
            if ((eight & kHighBits) == 0) {
                position += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[position]) < 0x80) {
            ++position;
            continue;
        }
        const size_t start = position;
        const char32_t character = DecodeUtf8(bytes, position);
        const size_t length = character < 0x80      ? 1
                              : character < 0x800   ? 2
                              : character < 0x10000 ? 3
                                                    : 4;
        // A character below 0x800 that took three bytes, for instance, would be encoded again in
        // fewer.
        if (position - start != length) return false;
        // The replacement character may stand for malformed bytes or be truly in the text; only
        // its own encoding counts as plain.
        if (character == 0xFFFD && bytes.substr(start, length) != kReplacement) return false;
    }
    return true;
}

std::string Mended(std::string_view bytes) {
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
        // The bytes 2C 01 00 00 give 44 + (1 << 8) = 300 on any machine.
        value |= uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<int32_t>(value);
}

int64_t DynamicPacket::PackReadInt64() {
    uint64_t value = 0;
    int shift = 0;
    for (const unsigned char byte : Take(sizeof value)) {
        value |= uint64_t{byte} << shift;
        shift += 8;
    }
    return static_cast<int64_t>(value);
}

float DynamicPacket::PackReadFloat() {
    return std::bit_cast<float>(PackReadInt32());
}

bool DynamicPacket::PackReadBoolean() {
    return Take(1)[0] != 0;
}

std::string DynamicPacket::PackReadString() {
    std::string mended;
    const std::string_view text = PackReadText(mended);
    // Mending gives at least one character for bytes that are not plain, so an empty result means
    // that the view is the text.
    return mended.empty() ? std::string(text) : mended;
}

std::string_view DynamicPacket::PackReadText(std::string& mended) {
    const int32_t length = PackReadInt32();
    // Checked before Take, where a negative length would turn into a huge unsigned count.
    if (length < 0) throw ConfigError("a text has a negative length");
    const std::string_view bytes = Take(length);
    if (IsPlainUtf8(bytes)) return bytes;
    mended = Mended(bytes);
    return mended;
}

bool DynamicPacket::Refill(size_t count) {
    if (!source) return false;
    // With 10 bytes in the window and 3 unread, the first 7 go.
    window.erase(0, window.size() - rest.size());
    while (window.size() < count && source(window)) {
    }
    // Needed even if nothing was added, because the erase has moved the unread bytes.
    rest = window;
    return count <= rest.size();
}

std::string_view DynamicPacket::Take(size_t count) {
    if (!HasAtLeast(count)) throw ConfigError("the data ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}
