#include "platform/large_blocks.h"

#include <malloc.h>

namespace quendale {

void ReturnLargeBlocksOnRelease() {
    // A fixed threshold also stops the allocator from raising it, which is the point.
    constexpr int kMappedFrom = 256 * 1024;
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1;
    static_cast<void>(fixed);
}

}  // namespace quendale
