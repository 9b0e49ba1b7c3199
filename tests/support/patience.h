#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>

namespace quendale {

// How long a test waits in real time for another thread or process before it fails. Far more than the
// slowest sanitizer build needs on a busy machine, and well below the limit CTest sets on a whole test.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

// Looks again and again until `condition` holds or `patience` has passed; says whether it holds.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience);

// A forked copy of the test that runs `body` and ends. Whatever becomes of the test, the copy is killed and
// reaped once this is dropped, so that no process outlives its test.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return id > 0; }
    void Kill();

private:
    pid_t id = -1;
};

}  // namespace quendale
