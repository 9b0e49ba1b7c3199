#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct stat;

namespace quendale {

// An open file, closed with this object. Every failure is thrown as a `std::system_error` naming the file.
class FileDescriptor {
public:
    // `flags` are those of open(2). Child processes do not inherit the file. A file that it makes can be
    // read by its owner alone.
    FileDescriptor(std::filesystem::path path, int flags,
                   std::filesystem::perms access = std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    std::string ReadAll();
    void Write(std::string_view bytes);
    // Returns once what was written is on the disk.
    void Flush();
    // False when somebody else holds the file's lock.
    bool TryLock();
    // What the open file is, whatever its name has come to mean since.
    struct stat Status() const;
    // Up to `count` bytes, fewer only at the end of the file.
    std::string ReadAtMost(std::size_t count);
    // The type bits of its mode, such as S_IFREG.
    int Kind() const;
    // Who may do what with it, as the bits of chmod(2).
    int Access() const;
    void SetAccess(int access);

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path;
    int number;
};

}  // namespace quendale
