#include "platform/files.h"

#include <fcntl.h>

#include <system_error>

#include "platform/console.h"
#include "platform/file_descriptor.h"
#include "platform/printable.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

void MakeFolderOf(const fs::path& path) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

bool Holds(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (fs::file_size(path, error) != bytes.size() || error) return false;
    try {
        return ReadFile(path) == bytes;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return FileDescriptor(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        if (error.code() == std::errc::not_a_directory) return std::nullopt;
        throw;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    if (Holds(path, bytes)) return;
    MakeFolderOf(path);

    const fs::path draft = fs::path(path) += ".tmp";
    const auto permissions = static_cast<fs::perms>(access == FileAccess::OwnerOnly ? 0600 : 0666);
    try {
        FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC, permissions);
        file.Write(bytes);
        file.Flush();
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        if (fs::is_regular_file(draft, ignored)) fs::remove(draft, ignored);
        throw;
    }
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void SetAsideDamaged(const fs::path& path, std::string_view reason) {
    std::error_code error;
    fs::path aside = fs::path(path) += ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fs::path(path) += fmt::format(".{}.damaged", copy);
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

fs::path AssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace quendale
