/*
 * Keeps a token encrypted in the file while the running program may hold it plain. The prefix at
 * the start of a text tells the two forms apart, so one map can mix them. SetToken stores and
 * saves, Save seals into a copy, and GetToken opens a sealed text anew at each call.
 */
#include "game/backend/service_persistent_data.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/world.h"
#include "platform/crypto.h"
#include "platform/key_storage.h"

namespace quendale {
namespace {

constexpr std::string_view kSealedPrefix = "aes-gcm:";

std::optional<std::string> Seal(std::string_view token) {
    const std::optional<std::string> key = Service<KeyStorage>().Key();
    if (!key) return std::nullopt;
    return std::string(kSealedPrefix) + crypto::EncodeBase64(crypto::EncryptAesGcm(*key, token));
}

std::optional<std::string> Unseal(std::string_view stored) {
    // GetToken calls this only after IsSealed has found the prefix; substr would throw on a text
    // shorter than that.
    const std::optional<std::string> sealed = crypto::DecodeBase64(stored.substr(kSealedPrefix.size()));
    const std::optional<std::string> key = Service<KeyStorage>().Key();
    if (!sealed || !key) return std::nullopt;
    return crypto::DecryptAesGcm(*key, *sealed);
}

}  // namespace

bool ServicePersistentData::IsSealed(TokenType type) const {
    const std::string* token = tokens.Find(type);
    return token && token->starts_with(kSealedPrefix);
}

std::string ServicePersistentData::GetToken(TokenType type) const {
    const std::string* token = tokens.Find(type);
    if (!token) return kNoToken;
    return IsSealed(type) ? Unseal(*token).value_or(kNoToken) : *token;
}

void ServicePersistentData::SetToken(TokenType type, std::string token) {
    tokens[type] = std::move(token);
    Save();
}

bool ServicePersistentData::Save(bool debug) {
    ServicePersistentData stored = *this;
    for (const auto& [type, token] : tokens) {
        // A token that is sealed already is kept as it stands, since GetToken takes off one layer
        // only.
        if (token != kNoToken && !IsSealed(type)) stored.tokens[type] = Seal(token).value_or(kNoToken);
    }
    // Named with its base class because a plain Save would enter this override again without end.
    return stored.PersistentDataHelper::Save(debug);
}

}  // namespace quendale
