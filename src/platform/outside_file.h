#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace quendale {

enum class Links { Follow, Refuse };

// A file that is not fit to be read: not a regular file, or too long.
class RefusedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that somebody else may have put where the game looks. Only a regular file of at most `maxBytes` is
// read; anything else is refused without being read or waited on: a FIFO, a device, a folder, a longer file
// and, unless `links` follows them, a symbolic link. Nothing when there is no such file. Throws
// `RefusedFile`, or `std::system_error` for a file that cannot be read.
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           Links links);

}  // namespace quendale
