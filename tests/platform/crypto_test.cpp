/*
 * Checks the encodings and ciphers against known results, then against damaged input. Decoding and
 * decrypting report bad input as nullopt, so callers have to look before they use the result.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace quendale::crypto {
namespace {

using namespace std::string_literals;

TEST(Crypto, Base64ReadsBackAndRefusesWhatIsNotBase64) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. The line break added
    // below must be tolerated when decoding.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFF\0\0\0"s, "/wAAAA=="}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
    }
    // Missing, excess or misplaced padding, data after the padding, and characters outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9\xFF"}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, Utf16IsLittleEndianWithSurrogates) {
    // The emoji is U+1F600, which becomes the pair D83D DE00, each half with its low byte first.
    EXPECT_EQ(EncodeHex(EncodeUtf16Le("Aé😀")), "4100e9003dd800de");
    EXPECT_EQ(DecodeUtf16Le(EncodeUtf16Le("Aé😀")), "Aé😀");
    // Half a pair and a lone last byte each become a replacement character, while the x between
    // them survives.
    EXPECT_EQ(DecodeUtf16Le("\x3D\xD8x\0y"s), "\uFFFDx\uFFFD");
}

TEST(Crypto, MatchesThePublishedVectors) {
    // RFC 2202, RFC 6070, and the all-zero block under the all-zero key.
    EXPECT_EQ(EncodeHex(HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(EncodeHex(Pbkdf2HmacSha1("password", "salt", 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    const std::string zeros(kAesBlockSize, '\0');
    const std::string cipher = EncryptAes128Cbc(zeros, zeros, zeros);
    // One block of text gives a longer cipher, because padding follows it; the published value
    // covers the first block.
    EXPECT_EQ(EncodeHex(cipher.substr(0, kAesBlockSize)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
    EXPECT_EQ(DecryptAes128Cbc(zeros, zeros, cipher), zeros);
    // Without the second block the padding is missing, and without the first byte the length is no
    // longer a whole number of blocks.
    EXPECT_EQ(DecryptAes128Cbc(zeros, zeros, cipher.substr(0, kAesBlockSize)), std::nullopt);
    EXPECT_EQ(DecryptAes128Cbc(zeros, zeros, cipher.substr(1)), std::nullopt);
}

TEST(Crypto, ASealedTextOpensOnlyUnchangedAndWithItsKey) {
    const std::string key = RandomBytes(kGcmKeySize);
    const std::string sealed = EncryptAesGcm(key, "token");
    EXPECT_EQ(DecryptAesGcm(key, sealed), "token");
    // The same key and text must not give the same bytes twice.
    EXPECT_NE(EncryptAesGcm(key, "token"), sealed);
    EXPECT_EQ(DecryptAesGcm(RandomBytes(kGcmKeySize), sealed), std::nullopt);

    // Flips one bit in each byte in turn and also tries each shorter length, from empty to one
    // byte missing.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_EQ(DecryptAesGcm(key, changed), std::nullopt) << i;
        EXPECT_EQ(DecryptAesGcm(key, sealed.substr(0, i)), std::nullopt) << i;
    }
}

}  // namespace
}  // namespace quendale::crypto
