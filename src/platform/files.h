#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendale {

enum class FileAccess { Ordinary, OwnerOnly };

// The whole file, or nothing when there is no such file. Throws when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes beside the file, flushes and renames, so that after a kill at any instant the file holds its old
// or its new content. A file that already holds these bytes is left alone. Makes the folder
// when it is missing. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Ordinary);

// Makes the file and its folder when they are missing. Throws on failure.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that cannot be understood to "<name>.damaged", never over an earlier one, and logs one
// line with the reason. Does not throw.
void SetAsideDamaged(const std::filesystem::path& path, std::string_view reason);

// The folder "assets" beside the running program.
std::filesystem::path AssetsFolder();

}  // namespace quendale
