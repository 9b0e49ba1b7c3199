/*
 * Reads, replaces, appends to and sets aside the game's files, with `FileDescriptor` doing the
 * input and output. A replacement goes through a draft in the same folder, which is written,
 * flushed and only then renamed over the target. Drafts and damaged files are told apart by their
 * name endings, which `CheckReadable` relies on to skip them. A file that does not exist is an
 * ordinary result when reading, whereas other read failures become `UnreadableFile`.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/file_descriptor.h"
#include "platform/printable.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftEnding = ".tmp";
constexpr std::string_view kDamagedEnding = ".damaged";
constexpr std::size_t kUniqueDraftBytes = 8;
// A clash of fresh names means somebody is guessing them; give up rather than play along for ever.
constexpr int kUniqueDraftTries = 16;
constexpr auto kFolderAccess = static_cast<mode_t>(0700);

void MakeFolderOf(const fs::path& path) {
    if (path.has_parent_path()) MakeFolders(path.parent_path());
}

bool Holds(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Comparing sizes first spares reading a file that cannot match; a missing file sets `error`
    // and counts as different.
    if (fs::file_size(path, error) != bytes.size() || error) return false;
    try {
        return ReadFile(path) == bytes;
    } catch (const std::system_error&) {
        return false;
    }
}

// The draft of a replacement for `path`, opened for writing.
fs::path OpenDraft(const fs::path& path, Draft draft, std::optional<FileDescriptor>& file) {
    if (draft == Draft::Reused) {
        fs::path name = fs::path(path) += kDraftEnding;
        // A draft left by an earlier interrupted write is emptied and used again, while a link in
        // its place makes the open fail.
        file.emplace(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        return name;
    }
    for (int attempt = 1;; ++attempt) {
        // For "save.json" this gives "save.json.", 16 hex digits and ".tmp", in the same folder,
        // so the later rename stays within it.
        fs::path name = fs::path(path) +=
            fmt::format(".{}{}", crypto::EncodeHex(crypto::RandomBytes(kUniqueDraftBytes)), kDraftEnding);
        try {
            // O_EXCL makes the open fail if the name exists in any form, so the draft is sure to
            // be a new file.
            file.emplace(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            return name;
        } catch (const std::system_error& error) {
            // Only a name clash is worth another try; other errors, and the sixteenth clash, go to
            // the caller.
            if (error.code() != std::errc::file_exists || attempt == kUniqueDraftTries) throw;
        }
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return FileDescriptor(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        // Part of the path above the file is itself a plain file, so the file cannot exist either.
        if (error.code() == std::errc::not_a_directory) return std::nullopt;
        throw UnreadableFile(error.code(), fmt::format("cannot read {}", path.string()));
    }
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    // Parents come first: for "a/b/c" with only "a" present, "a/b" is made and then "a/b/c". The
    // root is its own parent, so the comparison keeps the recursion from running for ever.
    if (folder.has_parent_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
    if (mkdir(folder.c_str(), kFolderAccess) == 0) return;
    // EEXIST is no failure if a folder is there now, as when another process made it first or the
    // path ends in a slash. If something else holds the name, it is reported as ENOTDIR.
    const int code = errno == EEXIST && !fs::is_directory(folder, error) ? ENOTDIR : errno;
    if (code != EEXIST)
        throw std::system_error(code, std::generic_category(),
                                fmt::format("cannot make {}", folder.string()));
}

void MakeFolders(const fs::path& folder, std::error_code& error) {
    try {
        error.clear();
        MakeFolders(folder);
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, Draft draft) {
    if (Holds(path, bytes)) return;
    MakeFolderOf(path);

    std::optional<FileDescriptor> file;
    const fs::path name = OpenDraft(path, draft, file);
    try {
        file->Write(bytes);
        // Must come before the rename, or a crash could leave the new name pointing at content
        // that never reached the disk.
        file->Flush();
        fs::rename(name, path);
    } catch (...) {
        // Removal gets its own error code so that a failure here cannot hide the exception being
        // rethrown.
        std::error_code ignored;
        fs::remove(name, ignored);
        throw;
    }
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void SetAsideDamaged(const fs::path& path, std::string_view reason) {
    std::error_code error;
    fs::path aside = fs::path(path) += kDamagedEnding;
    // Finds a free name: "save.json.damaged" first, then "save.json.2.damaged",
    // "save.json.3.damaged" and so on.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fs::path(path) += fmt::format(".{}{}", copy, kDamagedEnding);
    }

    fs::rename(path, aside, error);
    if (error) {
        console::Error("{} is damaged ({}) and cannot be set aside: {}", ForLog(path.string()),
                       ForLog(reason), error.message());
    } else {
        console::Error("{} is damaged ({}); kept as {}", ForLog(path.string()), ForLog(reason),
                       ForLog(aside.filename().string()));
    }
}

void CheckReadable(const fs::path& folder, const std::set<std::string, std::less<>>& ownTerms) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    // A folder that is missing, or is no folder, has nothing to read; making it will say what is wrong.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return;
    for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (error) break;
        const std::string name = entry->path().filename().string();
        if (ownTerms.contains(name) || name.ends_with(kDraftEnding) || name.ends_with(kDamagedEnding))
            continue;
        try {
            // Not blocking, since a pipe put in a file's place would wait for a writer for ever.
            FileDescriptor file(entry->path(), O_RDONLY | O_NONBLOCK);
            if (const int kind = file.Kind(); kind != S_IFREG) {
                // Caught just below and rethrown as `UnreadableFile` with the entry's path. A
                // sub-folder not listed in `ownTerms` therefore stops the check with EISDIR.
                throw std::system_error(kind == S_IFDIR ? EISDIR : EINVAL, std::generic_category());
            }
            file.ReadAll();
        } catch (const std::system_error& failure) {
            // The entry vanished after it was listed, or is a link to nothing, so there is no
            // content to protect.
            if (failure.code() == std::errc::no_such_file_or_directory) continue;
            throw UnreadableFile(failure.code(), fmt::format("cannot read {}", entry->path().string()));
        }
    }
    // A failed increment also ends the loop, so the error has to be looked at here as well.
    if (error) throw UnreadableFile(error, fmt::format("cannot read the folder {}", folder.string()));
}

fs::path AssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace quendale
