#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/scene/record.h"
#include "kit/essentials/save_file.h"

namespace quendale {

// Where a self-saving record lives, and the file work that is the same for every kind of record.
class PersistentFile {
public:
    static constexpr std::string_view _Extension = "dat";

    const std::filesystem::path& FilePath() const { return filePath; }
    void SetFilePath(std::filesystem::path path) { filePath = std::move(path); }
    // "<recordName>.dat" in a sub-folder of the data folder, which is made; an empty name means none.
    void SetFilePath(std::string_view folderName, std::string_view recordName);

    // Deletes the file. The record in memory stays as it is.
    void Clear() const;

protected:
    bool Store(std::string_view json, bool debug) const;

private:
    std::filesystem::path filePath;
};

// The base of a plain record `T` (see record.h) that loads and saves itself in a file of its own.
template <class T>
class PersistentDataHelper : public PersistentFile {
public:
    PersistentDataHelper() = default;
    PersistentDataHelper(const PersistentDataHelper&) = default;
    PersistentDataHelper& operator=(const PersistentDataHelper&) = default;
    virtual ~PersistentDataHelper() = default;

    // A default record when there is no file, or a damaged one, which is set aside. A file that cannot be
    // read throws `UnreadableFile`.
    static T Load(std::string_view recordName) { return Load({}, recordName); }

    static T Load(std::string_view folderName, std::string_view recordName) {
        PersistentFile file;
        file.SetFilePath(folderName, recordName);
        T record{};
        save_file::Read(file.FilePath(), [&](std::string_view json) { record = FromJsonText<T>(json); });
        record.SetFilePath(file.FilePath());
        return record;
    }

    // A failure is logged and answered with false, and the file keeps its content. `debug` also writes the
    // plain text beside it.
    virtual bool Save(bool debug = false) { return Store(ToJsonText(static_cast<const T&>(*this)), debug); }
};

}  // namespace quendale
