#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel in std::string. A decoder answers none for input that is not what it should be.

std::string Gzip(std::string_view bytes);
/// The bound keeps a small hostile file from unpacking into all of memory.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize = 64 << 20);

/// Unpacks a gzip stream a piece at a time, for a reader that needs only what it reads next:
/// the whole of what it unpacks to is never held, nor touched in fresh memory.
class GunzipStream {
public:
    explicit GunzipStream(std::string_view bytes, size_t maxSize = 64 << 20);
    ~GunzipStream();
    GunzipStream(const GunzipStream&) = delete;
    GunzipStream& operator=(const GunzipStream&) = delete;

    /// Appends up to `most` bytes more; false when none came, at the end or at a fault.
    bool AppendTo(std::string& into, size_t most);
    /// Unpacks what is left, and answers whether the stream ended, checked and within its bound.
    bool Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// In upper-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
/// Of the pieces one after the other, without joining them.
std::string Md5Hex(std::initializer_list<std::string_view> pieces);
std::string ToHex(std::string_view bytes);
/// Unguessable bytes from the system, for keys and identities. No seed repeats them.
std::string SecureRandomBytes(size_t count);
