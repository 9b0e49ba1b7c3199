#pragma once

#include <optional>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/polygon.h"
#include "engine/scene/color.h"

namespace quendale {

Pixel ToPixel(Color color);

// What a partial fill leaves of a shape, in the pixels of the display.
struct Cut {
    // Always shows.
    std::optional<HalfPlane> whole;
    // Only there does the moving edge apply.
    std::optional<HalfPlane> within;
    HalfPlane edge;
};

// How the quadrangles of one item are laid down.
struct Brush {
    Pixel color;
    Rect clip;
    std::optional<Cut> cut;
    // Like the clip, but turned with the shape.
    std::vector<HalfPlane> trim;
};

// The triangles that wait for the GPU. They are clipped here, so that a whole frame is one batch.
class Mesh {
public:
    explicit Mesh(Gpu& gpu) : gpu(gpu) {}

    void Begin(float displayHeight);
    void Add(const Polygon& quad, const Brush& brush);
    void Flush();
    int DrawCalls() const { return drawCalls; }

private:
    void AddClipped(Polygon polygon, const Brush& brush);

    Gpu& gpu;
    float height = 0;
    int drawCalls = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace quendale
