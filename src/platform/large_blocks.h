#pragma once

namespace quendale {

// Has every block of a quarter of a megabyte or more mapped apart, so that freeing it gives its memory back
// to the system at once. Left alone, the allocator starts keeping such blocks in the pool of whichever thread
// asked for them after the first is freed, and a pool does not shrink: the pictures that threads rasterise
// and drop would keep resident memory growing for as long as the game runs. Calling it again does nothing.
void ReturnLargeBlocksOnRelease();

}  // namespace quendale
