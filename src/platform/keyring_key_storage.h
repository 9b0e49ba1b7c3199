#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/background_work.h"
#include "platform/key_storage.h"

namespace quendale {

// Keeps the key in the desktop's keyring or, where there is none, in a file of `fallbackFolder`.
class KeyringKeyStorage final : public KeyStorage {
public:
    KeyringKeyStorage(BackgroundWork& work, const std::filesystem::path& fallbackFolder);

    bool Prepare() override;
    // Nothing until `Prepare` has said yes.
    std::optional<std::string> Key() override;

private:
    BackgroundWork& work;
    FileKeyStorage fallback;
    std::optional<BackgroundWork::Job> lookUp;
    std::shared_ptr<std::string> keyringKey = std::make_shared<std::string>();
};

}  // namespace quendale
