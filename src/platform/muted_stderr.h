#pragma once

namespace quendale {

// While one lives, whatever any thread writes to stderr is dropped. For libraries that cannot be told to be
// quiet. Several may live at once on different threads, in any order: stderr comes back when the last ends.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
};

}  // namespace quendale
