#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendale {

// A colour whose channels are not multiplied by its opacity.
struct Pixel {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

// Rows of pixels, from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Bitmap Clear(int width, int height) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    }

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

// What the frame of one pixel around a bitmap holds, for filtering to read at its edges.
enum class Frame { Clear, Repeated };

// The bitmap in its frame. Clear and faint pixels take the colour of a visible neighbour, so that filtering
// leaves no fringe.
Bitmap Framed(const Bitmap& bitmap, Frame frame);

// Averages a bitmap down to a size that is no larger than its own.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

}  // namespace quendale
