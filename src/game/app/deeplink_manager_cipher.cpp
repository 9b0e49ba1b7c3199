#include <optional>
#include <stdexcept>

#include "game/app/deeplink_manager.h"
#include "platform/crypto.h"
#include "platform/product_settings.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr int kKeyIterations = 1000;

struct KeyMaterial {
    std::string key;
    std::string vector;
};

KeyMaterial DeriveKey() {
    const auto& product = Service<ProductSettings>();
    const std::string bytes = crypto::Pbkdf2HmacSha1(product.linkPassword, product.linkSalt, kKeyIterations,
                                                     2 * crypto::kAesBlockSize);
    return {bytes.substr(0, crypto::kAesBlockSize), bytes.substr(crypto::kAesBlockSize)};
}

}  // namespace

std::string DeeplinkManager::Encrypt(std::string_view text) {
    const auto [key, vector] = DeriveKey();
    return crypto::EncodeBase64(crypto::EncryptAes128Cbc(key, vector, crypto::EncodeUtf16Le(text)));
}

std::string DeeplinkManager::Decrypt(std::string_view cipherText) {
    const auto [key, vector] = DeriveKey();
    // On its way through a form decoder, a plus sign turns into a blank.
    const std::optional<std::string> cipher = crypto::DecodeBase64(ReplaceAll(cipherText, " ", "+"));
    const std::optional<std::string> plain =
        cipher ? crypto::DecryptAes128Cbc(key, vector, *cipher) : std::nullopt;
    if (!plain) throw std::invalid_argument("the link's message does not decipher");
    return crypto::DecodeUtf16Le(*plain);
}

}  // namespace quendale
