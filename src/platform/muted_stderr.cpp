#include "platform/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <utility>

namespace quendale {
namespace {

// A second mute must not take the first one's /dev/null for the stderr to bring back.
struct Muting {
    std::mutex guard;
    int living = 0;
    int original = -1;
};

Muting& TheMuting() {
    static Muting muting;
    return muting;
}

void MakeStderr(int descriptor) {
    if (descriptor < 0) return;
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
}

}  // namespace

MutedStderr::MutedStderr() {
    Muting& muting = TheMuting();
    const std::scoped_lock lock(muting.guard);
    if (muting.living++ > 0) return;
    muting.original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (muting.original >= 0) MakeStderr(open("/dev/null", O_WRONLY | O_CLOEXEC));
}

MutedStderr::~MutedStderr() {
    Muting& muting = TheMuting();
    const std::scoped_lock lock(muting.guard);
    if (--muting.living == 0) MakeStderr(std::exchange(muting.original, -1));
}

}  // namespace quendale
