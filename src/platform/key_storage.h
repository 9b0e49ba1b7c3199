#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quendale {

// Holds this user's one secret key, for `crypto::EncryptAesGcm`, somewhere outside the data folder. The key
// is made when it is first asked for.
class KeyStorage {
public:
    virtual ~KeyStorage() = default;

    // Begins to fetch the key, and says whether `Key` has its answer. A keyring may first have to ask the
    // player, so poll this once a frame.
    virtual bool Prepare() { return true; }

    // Nothing, with a line in the log, when no key can be kept.
    virtual std::optional<std::string> Key() = 0;
};

// Keeps the key in a file of `folder` that only its owner can read, in a folder only its owner can open.
class FileKeyStorage final : public KeyStorage {
public:
    explicit FileKeyStorage(const std::filesystem::path& folder) : path(folder / "token.key") {}

    std::optional<std::string> Key() override;

private:
    std::filesystem::path path;
};

}  // namespace quendale
