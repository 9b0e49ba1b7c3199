/*
 * Ties one POSIX descriptor to an object's lifetime and turns failed system calls into exceptions.
 * Reads and writes continue from the descriptor's current offset, and loop over short transfers
 * and calls that a signal interrupted. `Fail` reads errno, so it must directly follow the call
 * that failed.
 */
#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace quendale {

// `path` is declared before `number`, so it is filled by the time open needs it; the parameter has
// been moved from, hence `this->path`.
FileDescriptor::FileDescriptor(std::filesystem::path path, int flags, std::filesystem::perms access)
    : path(std::move(path)),
      number(open(this->path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(access))) {
    if (number < 0) Fail("open");
}

FileDescriptor::~FileDescriptor() {
    close(number);
}

std::string FileDescriptor::ReadAll() {
    constexpr std::size_t kBlockBytes = 16'384;
    std::string bytes;
    std::array<char, kBlockBytes> block;
    // Zero is the end of the file and stops the loop, while -1 counts as true and so reaches the
    // errno check.
    while (const ssize_t count = read(number, block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read");
        }
    }
    return bytes;
}

void FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(number, bytes.data(), bytes.size());
        // The system may take only part: if 4096 of 10000 bytes went out, the next round offers
        // the remaining 5904.
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("write");
        }
    }
}

void FileDescriptor::Flush() {
    if (fdatasync(number) != 0) Fail("flush");
}

bool FileDescriptor::TryLock() {
    if (flock(number, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

std::string FileDescriptor::ReadAtMost(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = read(number, bytes.data() + filled, count - filled);
        if (got == 0) break;
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            Fail("read");
        }
    }
    // Cuts off the unused zeros: asking for 10 bytes of a 4-byte file returns 4.
    bytes.resize(filled);
    return bytes;
}

int FileDescriptor::Kind() const {
    return static_cast<int>(Status().st_mode & S_IFMT);
}

int FileDescriptor::Access() const {
    return static_cast<int>(Status().st_mode & ALLPERMS);
}

void FileDescriptor::SetAccess(int access) {
    if (fchmod(number, static_cast<mode_t>(access)) != 0) Fail("change the access of");
}

struct stat FileDescriptor::Status() const {
    struct stat status {};
    if (fstat(number, &status) != 0) Fail("look at");
    return status;
}

void FileDescriptor::Fail(std::string_view action) const {
    // Saved first, since building the message may itself change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(),
                            fmt::format("cannot {} {}", action, path.string()));
}

}  // namespace quendale
