#include "platform/outside_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/file_descriptor.h"

namespace quendale {
namespace {

bool IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

void CheckKind(const struct stat& status, std::size_t maxBytes) {
    if (!S_ISREG(status.st_mode)) throw RefusedFile("not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw RefusedFile(fmt::format("longer than {} bytes", maxBytes));
}

}  // namespace

std::optional<std::string> ReadOutsideFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           Links links) {
    // Looked at before it is opened, since merely opening some devices does something; and looked at again
    // once open, since the name may have been given to another file in between. Open never waits, not even
    // for the writer of a FIFO.
    struct stat named {};
    const int found = links == Links::Follow ? stat(path.c_str(), &named) : lstat(path.c_str(), &named);
    if (found != 0) {
        const std::error_code error(errno, std::generic_category());
        if (IsMissing(error)) return std::nullopt;
        throw std::system_error(error, fmt::format("cannot describe {}", path.string()));
    }
    CheckKind(named, maxBytes);

    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    try {
        FileDescriptor file(path, flags);
        CheckKind(file.Status(), maxBytes);
        // One byte more tells a file that grew since.
        std::string bytes = file.ReadAtMost(maxBytes + 1);
        if (bytes.size() > maxBytes) throw RefusedFile(fmt::format("longer than {} bytes", maxBytes));
        return bytes;
    } catch (const std::system_error& error) {
        if (IsMissing(error.code())) return std::nullopt;
        if (error.code() == std::errc::too_many_symbolic_link_levels && links == Links::Refuse)
            throw RefusedFile("not a regular file");
        throw;
    }
}

}  // namespace quendale
