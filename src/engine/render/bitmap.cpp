/*
 * Prepares bitmaps for filtered drawing, by adding a border of one pixel or by averaging down to a
 * smaller size. Both keep the colour of clear pixels from tinting the visible ones: framing
 * replaces it with a neighbour's, and shrinking weighs colour by opacity.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <utility>

namespace quendale {
namespace {

// Below this opacity, rounding in the picture's reader has darkened a pixel's colour.
constexpr int kFaint = 32;

// Spreads colour by one pixel, between those that lie `stride` apart.
void Bleed(std::vector<Pixel>& pixels, std::vector<char>& coloured, std::size_t stride) {
    // Decisions rest on this copy, so colour moves one pixel in a pass; otherwise a freshly
    // coloured pixel would pass it on along the whole row.
    const std::vector<char> before = coloured;
    for (std::size_t second = stride; second < pixels.size(); ++second) {
        const std::size_t first = second - stride;
        if (before[first] == before[second]) continue;
        const auto [from, to] = before[first] ? std::pair(first, second) : std::pair(second, first);
        // Opacity stays as it was, so the picture's shape does not change. Between two coloured
        // neighbours, the later one wins.
        pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, pixels[to].a};
        coloured[to] = true;
    }
}

}  // namespace

Bitmap Framed(const Bitmap& bitmap, Frame frame) {
    Bitmap framed = Bitmap::Clear(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &framed.At(1, y + 1));

    if (frame == Frame::Repeated) {
        // The sides are filled first, because the rows copied afterwards include them and so bring
        // the right pixels into the four corners.
        for (int y = 1; y <= bitmap.height; ++y) {
            framed.At(0, y) = framed.At(bitmap.width, y);
            framed.At(bitmap.width + 1, y) = framed.At(1, y);
        }
        std::copy_n(&framed.At(0, bitmap.height), framed.width, &framed.At(0, 0));
        std::copy_n(&framed.At(0, 1), framed.width, &framed.At(0, bitmap.height + 1));
    }

    std::vector<char> coloured(framed.pixels.size());
    std::ranges::transform(framed.pixels, coloured.begin(), [](Pixel pixel) { return pixel.a >= kFaint; });
    Bleed(framed.pixels, coloured, 1);
    // This pass builds on the one along the rows, so diagonal neighbours are reached too: a lone
    // visible pixel colours all eight around it.
    Bleed(framed.pixels, coloured, framed.width);
    return framed;
}

Bitmap Shrunk(const Bitmap& bitmap, int width, int height) {
    struct Sum {
        std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto [r, g, b, a] = bitmap.At(x, y);
            const std::uint64_t weight = a;
            // Each source pixel falls into exactly one target pixel. From 5 columns to 2, columns
            // 0 to 2 go to the first and 3 and 4 to the second.
            Sum& sum = sums[y * height / bitmap.height * width + x * width / bitmap.width];
            // Opaque red averaged with clear white thus stays pure red, at opacity 127.
            sum = {sum.r + r * weight, sum.g + g * weight, sum.b + b * weight, sum.a + weight, sum.count + 1};
        }
    }

    Bitmap shrunk = Bitmap::Clear(width, height);
    std::ranges::transform(sums, shrunk.pixels.begin(), [](const Sum& sum) {
        const auto mean = [](std::uint64_t total, std::uint64_t weight) {
            // The floor of 1 avoids dividing by zero where all pixels are clear; those come out
            // black with opacity 0.
            return static_cast<std::uint8_t>(total / std::max<std::uint64_t>(weight, 1));
        };
        return Pixel{mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a), mean(sum.a, sum.count)};
    });
    return shrunk;
}

}  // namespace quendale
