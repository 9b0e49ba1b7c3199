#pragma once

namespace quendale {

// While it lives, whatever any thread writes to stderr is dropped. For libraries that cannot be told to be
// quiet.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original;
};

}  // namespace quendale
