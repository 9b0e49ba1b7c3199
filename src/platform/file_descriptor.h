#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quendale {

// An open file, closed with this object. Every failure is thrown as a `std::system_error` naming the file.
class FileDescriptor {
public:
    // `flags` are those of open(2). Child processes do not inherit the file.
    FileDescriptor(std::filesystem::path path, int flags,
                   std::filesystem::perms access = static_cast<std::filesystem::perms>(0666));
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    std::string ReadAll();
    void Write(std::string_view bytes);
    // Returns once what was written is on the disk.
    void Flush();
    // False when somebody else holds the file's lock.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path;
    int number;
};

}  // namespace quendale
