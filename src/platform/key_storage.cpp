#include "platform/key_storage.h"

#include <fcntl.h>

#include <system_error>

#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"

namespace quendale {
namespace {

constexpr int kOwnerOnly = 0600;
constexpr int kGroupAndOthers = 0077;

// Nothing when there is no key file yet. A key that others could read is made private first. A link in the
// key's place is not followed, so that nothing elsewhere is read or changed.
std::optional<std::string> ReadKey(const std::filesystem::path& path) {
    std::optional<FileDescriptor> file;
    try {
        file.emplace(path, O_RDONLY | O_NOFOLLOW);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
    if ((file->Access() & kGroupAndOthers) != 0) {
        file->SetAccess(kOwnerOnly);
        console::Warning("{} could be read by others; now only its owner can", path.string());
    }
    return file->ReadAll();
}

}  // namespace

std::optional<std::string> FileKeyStorage::Key() {
    try {
        std::optional<std::string> key = ReadKey(path);
        if (!key || key->size() != crypto::kGcmKeySize) {
            key = crypto::RandomBytes(crypto::kGcmKeySize);
            WriteFileAtomically(path, *key, Draft::Unique);
        }
        return key;
    } catch (const std::system_error& error) {
        console::Error("No secret key can be kept: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace quendale
