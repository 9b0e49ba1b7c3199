/*
 * Clips quadrangles on the CPU and gathers them as triangles until a flush draws them in one call.
 * A partial fill is first split into pieces, each of which then passes the trims and the clip.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <cstdint>

namespace quendale {
namespace {

std::uint8_t ToByte(float fraction) {
    // The comparison also sends a value that is not a number to 0, before it could reach the
    // rounding.
    return fraction > 0 ? static_cast<std::uint8_t>(std::lround(Clamp01(fraction) * 255)) : 0;
}

}  // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Mesh::Begin(float displayHeight) {
    height = displayHeight;
    drawCalls = 0;
}

void Mesh::Add(const Polygon& quad, const Brush& brush) {
    if (!brush.cut) return AddClipped(quad, brush);
    const Cut& cut = *brush.cut;

    if (cut.whole) {
        Polygon whole = quad;
        whole.Keep(*cut.whole);
        AddClipped(whole, brush);
    }

    // The moving edge is softened by a strip of one pixel that fades out across it.
    Polygon body = quad;
    if (cut.within) body.Keep(*cut.within);
    Polygon strip = body;
    // For an edge at x = 25 that keeps the left, the body ends at 24.5 and the strip runs from
    // there to 25.5.
    const HalfPlane inner = cut.edge.Shifted(0.5f);
    const HalfPlane outer = cut.edge.Shifted(-0.5f);
    body.Keep(inner);
    strip.Keep(inner.Opposite());
    strip.Keep(outer);
    strip.FadeTowards(outer);
    AddClipped(body, brush);
    AddClipped(strip, brush);
}

void Mesh::Flush() {
    // With nothing waiting, no draw call is made or counted.
    if (indices.empty()) return;
    gpu.DrawTriangles(vertices, indices);
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

void Mesh::AddClipped(Polygon polygon, const Brush& brush) {
    for (const HalfPlane& side : brush.trim) polygon.Keep(side);
    polygon.Keep(brush.clip);
    if (polygon.Points().size() < 3) return;

    const int first = static_cast<int>(vertices.size());
    for (const Polygon::Point& point : polygon.Points()) {
        Pixel color = brush.color;
        // The byte is scaled back to a fraction: 200 at half alpha gives 100.
        if (point.alpha < 1) color.a = ToByte(color.a * point.alpha / 255);
        // Shapes have y pointing up and the GPU counts from the top, so y is flipped.
        vertices.push_back({{point.position.x, height - point.position.y}, point.uv, color});
    }
    // Cutting by half planes keeps the polygon convex, so a fan from its first point fills it:
    // five points give three triangles.
    for (int last = first + 2; last < std::ssize(vertices); ++last) {
        indices.insert(indices.end(), {first, last - 1, last});
    }
}

}  // namespace quendale
