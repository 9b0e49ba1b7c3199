/*
 * Turns bytes into text forms and back, and wraps OpenSSL's digests, key derivation and AES. Both
 * AES modes run through `CipherRun`, which checks sizes, feeds the whole message in one go and
 * finishes it. With GCM the order matters: the tag is read after `Process` when encrypting and
 * handed over before it when decrypting. A failed set-up throws through `Require`, while input
 * that does not decrypt comes back as nothing.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "platform/text.h"

namespace quendale::crypto {
namespace {

constexpr std::size_t kGcmNonceSize = 12;
constexpr std::size_t kGcmTagSize = 16;

// An empty view may hold a null pointer, which OpenSSL can take to mean "not given" instead of "no
// bytes".
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("cryptography failed: {}", step));
}

// One message's way through a cipher.
class CipherRun {
public:
    enum class Direction { Decrypt, Encrypt };

    CipherRun(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view vector) {
        // OpenSSL reads as many bytes as the cipher wants from bare pointers, so a short key or
        // vector would be read past its end.
        Require(Size(key) == EVP_CIPHER_key_length(cipher), "size of the key");
        Require(Size(vector) == EVP_CIPHER_iv_length(cipher), "size of the vector");
        Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(vector),
                                             direction == Direction::Encrypt) == 1,
                "cipher set-up");
    }

    // Good for one message, since the final step closes the run. The spare block is for CBC
    // padding: 16 plain bytes become 32. On decryption the final step checks the padding or the
    // GCM tag, and on failure the bytes already written to `output` are dropped with it.
    std::optional<std::string> Process(std::string_view input) {
        std::string output(input.size() + kAesBlockSize, '\0');
        int body = 0;
        int tail = 0;
        if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) != 1 ||
            EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) {
            return std::nullopt;
        }
        output.resize(static_cast<std::size_t>(body) + tail);
        return output;
    }

    std::string Tag() {
        std::string tag(kGcmTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, Size(tag), tag.data()) == 1, "tag");
        return tag;
    }

    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, Size(tag), tag.data()) == 1, "tag");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free};
};

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Three bytes make four letters, and `EVP_EncodeBlock` adds a NUL: 4 bytes need 9 places, and
    // the resize to the returned 8 cuts the NUL off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes))));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kAsciiWhitespace.find(c) != std::string_view::npos; });

    // OpenSSL takes padding in any place, and counts it as data.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // The first character outside the alphabet may come no earlier than the padding: "QQ==" has it
    // at 2 = 4 - 2, while "Q===" has it at 1 and is refused. Without such a character the search
    // gives `npos`, which is not smaller.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(kAlphabet) < digits.size() - padding) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) < 0) return std::nullopt;
    // The decoder writes zero bytes for the padding: "QQ==" yields 3 bytes, of which 1 stays.
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string EncodeUtf16Le(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::string bytes;
    for (std::int32_t i = 0; i < units.length(); ++i) {
        // The low byte goes first, so "ß" (U+00DF) becomes DF 00. A code point above U+FFFF takes
        // two units, four bytes.
        bytes += static_cast<char>(units[i] & 0xFF);
        bytes += static_cast<char>(units[i] >> 8);
    }
    return bytes;
}

std::string DecodeUtf16Le(std::string_view bytes) {
    icu::UnicodeString units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        units.append(static_cast<char16_t>(In(bytes)[0] | In(bytes)[1] << 8));
    }
    // A single byte left at the end is half a unit.
    if (!bytes.empty()) units.append(u'\uFFFD');
    std::string text;
    return units.toUTF8String(text);
}

std::string HmacSha1(std::string_view key, std::string_view message) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha1(), In(key), Size(key), In(message), message.size(), Out(digest), nullptr), "HMAC");
    return digest;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations,
                                   Size(key), Out(key)) == 1,
            "PBKDF2");
    return key;
}

std::string EncryptAes128Cbc(std::string_view key, std::string_view vector, std::string_view plain) {
    return CipherRun(EVP_aes_128_cbc(), CipherRun::Direction::Encrypt, key, vector).Process(plain).value();
}

std::optional<std::string> DecryptAes128Cbc(std::string_view key, std::string_view vector,
                                            std::string_view cipher) {
    return CipherRun(EVP_aes_128_cbc(), CipherRun::Direction::Decrypt, key, vector).Process(cipher);
}

std::string EncryptAesGcm(std::string_view key, std::string_view plain) {
    // GCM loses its protection when a nonce repeats under one key, so each message draws its own.
    const std::string nonce = RandomBytes(kGcmNonceSize);
    CipherRun run(EVP_aes_256_gcm(), CipherRun::Direction::Encrypt, key, nonce);
    const std::string cipher = run.Process(plain).value();
    return nonce + cipher + run.Tag();
}

std::optional<std::string> DecryptAesGcm(std::string_view key, std::string_view sealed) {
    // Also keeps the subtraction below from wrapping. Exactly 28 bytes are a sealed empty text.
    if (sealed.size() < kGcmNonceSize + kGcmTagSize) return std::nullopt;
    const std::size_t tagStart = sealed.size() - kGcmTagSize;
    CipherRun run(EVP_aes_256_gcm(), CipherRun::Direction::Decrypt, key, sealed.substr(0, kGcmNonceSize));
    run.ExpectTag(std::string(sealed.substr(tagStart)));
    return run.Process(sealed.substr(kGcmNonceSize, tagStart - kGcmNonceSize));
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "random bytes");
    return bytes;
}

}  // namespace quendale::crypto
