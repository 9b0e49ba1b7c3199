/*
 * Makes the folder, opens ".lock" in it and takes an exclusive lock, which lasts while the
 * descriptor in `file` stays open.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "platform/files.h"

namespace quendale {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    try {
        MakeFolders(folder);
        if (file.emplace(folder / ".lock", O_RDWR | O_CREAT).TryLock()) return;
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), error.code().message()));
    }
    // Reached only when `TryLock` returned false, meaning that another holder has the lock.
    throw std::runtime_error(fmt::format("the data folder {} is in use by another game", folder.string()));
}

}  // namespace quendale
