#pragma once

#include <optional>
#include <vector>

namespace quendale {

// Hands out the room of a square, putting rectangles of similar height side by side.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int size) : size(size) {}

    // Nothing when there is no room left.
    std::optional<Place> Allot(int width, int height);
    void Clear() { shelves.clear(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int size;
    std::vector<Shelf> shelves;
};

}  // namespace quendale
