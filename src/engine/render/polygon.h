#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/scene/geometry.h"

namespace quendale {

// The side of a line to which its unit `normal` points.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    // Negative outside.
    float Depth(Vec2 p) const { return (p.x - point.x) * normal.x + (p.y - point.y) * normal.y; }
    HalfPlane Opposite() const { return {point, -normal}; }
    HalfPlane Shifted(float inwards) const { return {point + normal * inwards, normal}; }
};

// A textured quadrangle and what cuts leave of it.
class Polygon {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
        float alpha = 1;
    };

    Polygon(const Affine& transform, const Rect& rect, const Rect& uv);

    void Keep(const HalfPlane& side);
    void Keep(const Rect& clip);
    // Fades from the line, where it is clear, to one pixel inside.
    void FadeTowards(const HalfPlane& side);

    std::span<const Point> Points() const { return {points.data(), count}; }

private:
    // Each cut may add a point: three for a fill, two for a trim and four for a clip.
    static constexpr std::size_t kMostPoints = 13;

    std::array<Point, kMostPoints> points;
    std::size_t count = 4;
};

}  // namespace quendale
