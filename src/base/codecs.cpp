/*
 * Packs and unpacks gzip, converts base64 and hexadecimal, and makes MD5 digests and random bytes,
 * using zlib and OpenSSL. Gunzip unpacks in one call into a buffer that grows, while GunzipStream
 * keeps zlib's state between calls and hands out pieces. In both, zlib's status decides whether to
 * go on, and only a stream that reached its end within the bound counts as good. The stream's
 * status is shared by its methods: once it leaves Z_OK, nothing more is unpacked.
 */
#include "base/codecs.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// What a gzip stream says, in its last four bytes, that it unpacks to, modulo 4 GiB.
size_t SaidSize(std::string_view bytes) {
    if (bytes.size() < 4) return 0;
    uint32_t size = 0;
    for (size_t at = 0; at < 4; ++at) {
        // The size is stored lowest byte first, so the bytes 0, 1, 0, 0 read as 256.
        size |= uint32_t{static_cast<unsigned char>(bytes[bytes.size() - 4 + at])} << 8 * at;
    }
    return size;
}

/// No deflate stream unpacks to more than about 1032 times its size.
constexpr size_t kMostRatio = 1032;

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single deflate call with Z_FINISH can complete the
    // stream. It depends on the settings, so it is asked for after they are made.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = WritableBytes(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    // The first room is what the stream says that it unpacks to, and a byte more to tell a longer
    // one: fresh memory is slow to touch, and room grown by guesses had touched up to three times
    // what the tables unpack to. A stream that says what it cannot hold is not believed, and one
    // that says less than it holds grows as before, until the check at its end refuses it.
    size_t room = std::min({SaidSize(bytes), bytes.size() * kMostRatio, maxSize}) + 1;
    std::string unpacked;
    int status = Z_OK;
    while (status == Z_OK && unpacked.size() <= maxSize) {
        unpacked.resize(room);
        // Resizing may move the buffer, so the place to write is worked out afresh each round from
        // what has been unpacked.
        stream.next_out = WritableBytes(unpacked) + stream.total_out;
        stream.avail_out = static_cast<uInt>(unpacked.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.resize(stream.total_out);
        // The room stops one byte past maxSize, enough to notice a stream that is too long. With
        // 1000 packed bytes and 2000 unpacked so far, the next room is 8000.
        room = std::min(maxSize + 1, std::max(unpacked.size(), bytes.size() + 64) * 4);
    }
    inflateEnd(&stream);
    // Z_STREAM_END comes only after the trailer's checksum and length agree. A stream cut short
    // stops on another status and is refused.
    if (status != Z_STREAM_END || unpacked.size() > maxSize) return std::nullopt;
    return unpacked;
}

struct GunzipStream::State {
    z_stream stream{};
    int status = Z_STREAM_ERROR;
    size_t maxSize = 0;
};

// Zlib reads straight from `bytes`, which is not copied, so the caller must keep it alive while
// pieces are still being unpacked.
GunzipStream::GunzipStream(std::string_view bytes, size_t maxSize)
    : state(std::make_unique<State>()) {
    state->stream.next_in = Bytes(bytes);
    state->stream.avail_in = static_cast<uInt>(bytes.size());
    state->maxSize = maxSize;
    state->status = inflateInit2(&state->stream, kGzipWindowBits);
}

GunzipStream::~GunzipStream() {
    inflateEnd(&state->stream);
}

bool GunzipStream::AppendTo(std::string& into, size_t most) {
    z_stream& stream = state->stream;
    if (state->status != Z_OK) return false;
    const size_t before = into.size();
    into.resize(before + most);
    stream.next_out = WritableBytes(into) + before;
    stream.avail_out = static_cast<uInt>(most);
    state->status = inflate(&stream, Z_NO_FLUSH);
    // No progress means that the input ran out before the stream ended. Recording a fault stops
    // later calls, and lets the loop in Finish end.
    if (state->status == Z_BUF_ERROR) state->status = Z_DATA_ERROR;
    if (stream.total_out > state->maxSize) state->status = Z_MEM_ERROR;
    const size_t added = most - stream.avail_out;
    into.resize(before + added);
    // The last piece arrives together with Z_STREAM_END and still answers true; the call after it
    // answers false.
    return added > 0 && (state->status == Z_OK || state->status == Z_STREAM_END);
}

bool GunzipStream::Finish() {
    constexpr size_t kPiece = 64 << 10;
    std::string rest;
    while (state->status == Z_OK) {
        // Emptied each round, so no more than one piece is held. The status, not the answer of
        // AppendTo, ends the loop.
        rest.clear();
        AppendTo(rest, kPiece);
    }
    return state->status == Z_STREAM_END;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // EVP_EncodeBlock also writes a closing zero after the text, which falls on the string's own
    // terminator.
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Counts everything from the first '=' on, so a '=' in the middle makes the padding too long
    // or leaves the text without one at its end.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), std::ssize(text));
    if (size != std::ssize(bytes)) return std::nullopt;
    // Padding is decoded as zero bytes, which must come off: "TQ==" decodes to three bytes, of
    // which one is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, EVP_md5(), nullptr);
    return ToHex(digest);
}

std::string Md5Hex(std::initializer_list<std::string_view> pieces) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(),
                                                                     &EVP_MD_CTX_free);
    std::string digest(16, '\0');
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    // The digest runs on across pieces and does not mark where they meet: "ab", "c" and "a", "bc"
    // give the same result.
    for (const std::string_view piece : pieces)
        EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    EVP_DigestFinal_ex(context.get(), WritableBytes(digest), nullptr);
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    // The bytes go in as unsigned, so those above 127 also come out as two digits.
    return fmt::format("{:02X}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of randomness");
    }
    return bytes;
}
