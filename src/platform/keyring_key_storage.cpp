/*
 * Fetches the token key from the desktop keyring through libsecret, on a background job because
 * the call can block. `Prepare` starts the job once and then reports whether it has finished; only
 * after that does `Key` read the result. An empty result means the keyring gave no key, and the
 * file storage answers instead.
 */
#include "platform/keyring_key_storage.h"

#include <libsecret/secret.h>

#include <stop_token>

#include "platform/crypto.h"

namespace quendale {
namespace {

constexpr SecretSchema kSchema{.name = "quendale.TokenKey",
                               .flags = SECRET_SCHEMA_NONE,
                               .attributes = {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// The key in Base64; empty when there is no keyring or the player keeps it locked. Blocks for as long as the
// keyring takes.
std::string FindOrMakeKey(const std::stop_token& stop) {
    g_autoptr(GCancellable) cancellable = g_cancellable_new();
    // Passes a stop request on to libsecret, so that a waiting keyring call can be cancelled.
    const std::stop_callback cancel(stop, [&] { g_cancellable_cancel(cancellable); });

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> stored(
        secret_password_lookup_sync(&kSchema, cancellable, &error, "purpose", "tokens", nullptr),
        secret_password_free);
    if (error) return {};

    // A missing, undecodable or wrongly sized entry falls through and is replaced by a fresh key.
    if (stored && crypto::DecodeBase64(stored.get()).value_or("").size() == crypto::kGcmKeySize)
        return stored.get();

    const std::string fresh = crypto::EncodeBase64(crypto::RandomBytes(crypto::kGcmKeySize));
    const bool kept =
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Quendale token key", fresh.c_str(),
                                   cancellable, nullptr, "purpose", "tokens", nullptr);
    // A key that was not stored would be lost with the process, so it is not handed out.
    return kept ? fresh : "";
}

}  // namespace

KeyringKeyStorage::KeyringKeyStorage(BackgroundWork& work, const std::filesystem::path& fallbackFolder)
    : work(work), fallback(fallbackFolder) {}

bool KeyringKeyStorage::Prepare() {
    // The job shares ownership of the string, so it has somewhere valid to write even if this
    // object goes first.
    if (!lookUp)
        lookUp = work.Start([key = keyringKey](std::stop_token stop) { *key = FindOrMakeKey(stop); });
    return lookUp->Finished();
}

std::optional<std::string> KeyringKeyStorage::Key() {
    if (!Prepare()) return std::nullopt;
    return keyringKey->empty() ? fallback.Key() : crypto::DecodeBase64(*keyringKey);
}

}  // namespace quendale
