#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quendale {

// While it lives, a write that would take any file past `room` bytes fails part-way, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{.rlim_cur = room, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    void (*handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace quendale
