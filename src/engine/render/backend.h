#pragma once

#include <filesystem>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/scene/geometry.h"

// What drawing needs of the machine.
namespace quendale {

// Turns fonts and picture files into pixels. What it cannot read gives an empty bitmap.
class Rasteriser {
public:
    struct Letter {
        Bitmap bitmap;
        // The bitmap's lower-left corner, in pixels from the pen.
        Vec2 corner;
    };

    virtual ~Rasteriser() = default;
    virtual Letter RasteriseLetter(Font font, char32_t letter, int size) = 0;
    // The whole picture, at no more than this size. It may be called on any thread.
    virtual Bitmap RasterisePicture(const std::filesystem::path& file, int width, int height) = 0;
};

// Both pairs of coordinates run from the upper left: pixels of the display, and fractions of the texture.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

// Draws blended triangles from one square, smoothly filtered texture.
class Gpu {
public:
    virtual ~Gpu() = default;
    virtual int TextureSize() const = 0;
    virtual void Upload(int x, int y, const Bitmap& bitmap) = 0;
    virtual void Clear(Pixel color) = 0;
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
};

}  // namespace quendale
