/*
 * Packs rectangles in rows stacked from y = 0; each goes into the lowest shelf that fits, or opens
 * a new one.
 */
#include "engine/render/shelf_packer.h"

#include <utility>

namespace quendale {
namespace {

constexpr int kHeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Place> ShelfPacker::Allot(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= size;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    // Height 10 rounds up to 16: a shelf of 24 is still shared, but one of 32 is only the fallback
    // when no new shelf fits.
    const bool wastesRoom = !best || 2 * best->height > 3 * shelfHeight;
    if (wastesRoom && width <= size && top + shelfHeight <= size) {
        best = &shelves.emplace_back(Shelf{top, shelfHeight});
    }
    if (!best) return std::nullopt;
    return Place{std::exchange(best->used, best->used + width), best->y};
}

}  // namespace quendale
