/*
 * Gives a record its place in the data folder and does the deleting and writing for it. A path
 * must be set before `Store` is called. File errors are logged here and not passed on, though
 * `Store` also reports them in its result.
 */
#include "kit/essentials/persistent_data_helper.h"

#include <system_error>

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/files.h"

namespace quendale {

void PersistentFile::SetFilePath(std::string_view folderName, std::string_view recordName) {
    const std::filesystem::path folder = World::Current().DataFolder() / folderName;
    // If the folder cannot be made, saving will say so.
    std::error_code ignored;
    MakeFolders(folder, ignored);
    // The extension is appended and replaces nothing, so the record name "slot.1" gives
    // "slot.1.dat".
    filePath = folder / fmt::format("{}.{}", recordName, _Extension);
}

void PersistentFile::Clear() const {
    std::error_code error;
    // A file that does not exist is no error to this overload, so clearing twice logs nothing.
    std::filesystem::remove(filePath, error);
    if (error) {
        console::Error("Unable to delete persistent data file with path: {}\r\nReason: {}", filePath.string(),
                       error.message());
    }
}

bool PersistentFile::Store(std::string_view json, bool debug) const {
    // Thrown outside the `try`, and not a `system_error`, so it reaches the caller instead of
    // being logged as a failed save.
    if (filePath.empty()) throw std::logic_error("a record without a file path cannot be saved");
    try {
        if (debug) WriteFileAtomically(filePath.string() + ".txt", json);
        save_file::Write(filePath, json);
        return true;
    } catch (const std::system_error& error) {
        console::Error("Unable to save {}: {}", filePath.string(), error.what());
        return false;
    }
}

}  // namespace quendale
