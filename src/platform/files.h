#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

// Every file and folder that the game makes is its player's alone: files are made 0600 and folders 0700,
// whatever the umask says.
namespace quendale {

// A file that is there and cannot be read, as opposed to one that was read and makes no sense. What it holds
// is unknown, so it must be neither replaced nor set aside.
class UnreadableFile : public std::system_error {
public:
    using std::system_error::system_error;
};

// How a replacement is drafted beside the file it replaces.
enum class Draft {
    // One draft name for the file, so that a write cut short leaves nothing new behind.
    Reused,
    // A fresh name that nobody can have prepared, for a secret.
    Unique,
};

// The whole file, or nothing when there is no such file. Throws `UnreadableFile` when it exists and cannot
// be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder and those above it that are missing. Throws on failure, or sets `error`.
void MakeFolders(const std::filesystem::path& folder);
void MakeFolders(const std::filesystem::path& folder, std::error_code& error);

// Writes beside the file, flushes and renames, so that after a kill at any instant the file holds its old
// or its new content. A file that already holds these bytes is left alone. Makes the folder
// when it is missing. A link planted where the draft goes is never followed. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Draft draft = Draft::Reused);

// Makes the file and its folder when they are missing. Throws on failure.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that cannot be understood to "<name>.damaged", never over an earlier one, and logs one
// line with the reason. Does not throw.
void SetAsideDamaged(const std::filesystem::path& path, std::string_view reason);

// Reads every entry of the folder through, but for the sub-folders named in `ownTerms`, drafts and what was
// set aside. Throws `UnreadableFile` for the first that cannot be read, so that a game can stop before it
// has changed anything there. A missing folder has nothing to read.
void CheckReadable(const std::filesystem::path& folder, const std::set<std::string, std::less<>>& ownTerms);

// The folder "assets" beside the running program.
std::filesystem::path AssetsFolder();

}  // namespace quendale
