#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in std::string. A decoder answers none for input that is not what it should be.

std::string Gzip(std::string_view bytes);
/// The bound keeps a small hostile file from unpacking into all of memory.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize = 64 << 20);

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// In upper-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string ToHex(std::string_view bytes);
/// Unguessable bytes from the system, for keys and identities. No seed repeats them.
std::string SecureRandomBytes(size_t count);
