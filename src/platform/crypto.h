#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings. Input that cannot be decoded gives nothing; a key of the wrong size throws.
namespace quendale::crypto {

inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kGcmKeySize = 32;

std::string EncodeBase64(std::string_view bytes);
// Wants the padding, and passes over white space.
std::optional<std::string> DecodeBase64(std::string_view text);
// Two lower-case digits a byte.
std::string EncodeHex(std::string_view bytes);

// Between UTF-8 text and UTF-16LE bytes. What is not a letter becomes U+FFFD.
std::string EncodeUtf16Le(std::string_view text);
std::string DecodeUtf16Le(std::string_view bytes);

std::string HmacSha1(std::string_view key, std::string_view message);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t size);

// With PKCS#7 padding. The key and the vector have `kAesBlockSize` bytes.
std::string EncryptAes128Cbc(std::string_view key, std::string_view vector, std::string_view plain);
std::optional<std::string> DecryptAes128Cbc(std::string_view key, std::string_view vector,
                                            std::string_view cipher);

// AES-256-GCM. The sealed form is a fresh nonce, the cipher text and the tag; a changed byte or another key
// makes it unreadable.
std::string EncryptAesGcm(std::string_view key, std::string_view plain);
std::optional<std::string> DecryptAesGcm(std::string_view key, std::string_view sealed);

// From the system's secure source.
std::string RandomBytes(std::size_t count);

}  // namespace quendale::crypto
