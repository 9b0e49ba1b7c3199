#include "platform/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace quendale {
namespace {

void MakeStderr(int descriptor) {
    if (descriptor < 0) return;
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
}

}  // namespace

MutedStderr::MutedStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original >= 0) MakeStderr(open("/dev/null", O_WRONLY | O_CLOEXEC));
}

MutedStderr::~MutedStderr() {
    MakeStderr(original);
}

}  // namespace quendale
