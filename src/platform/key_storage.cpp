#include "platform/key_storage.h"

#include <system_error>

#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace quendale {

std::optional<std::string> FileKeyStorage::Key() {
    try {
        std::optional<std::string> key = ReadFile(path);
        if (!key || key->size() != crypto::kGcmKeySize) {
            key = crypto::RandomBytes(crypto::kGcmKeySize);
            WriteFileAtomically(path, *key, FileAccess::OwnerOnly);
        }
        return key;
    } catch (const std::system_error& error) {
        console::Error("No secret key can be kept: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace quendale
