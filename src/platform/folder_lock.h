#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_descriptor.h"

namespace quendale {

// Keeps a second game out of a data folder for as long as it lives. The system lets go when the process
// ends, however it ends.
class FolderLock {
public:
    // Makes the folder when it is missing. Throws one line for the player when it is in use or unusable.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    std::optional<FileDescriptor> file;
};

}  // namespace quendale
