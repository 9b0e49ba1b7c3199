/*
 * Places points and upright rectangles in the plane and maps them between coordinate spaces. Rect
 * is built on Vec2 arithmetic, and an Affine maps points and whole rectangles; multiplying Affines
 * chains mappings and Inverse undoes one. The types are plain values that share no state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

// Plane geometry. Throughout the engine x grows to the right, y grows upwards and angles are degrees,
// counter-clockwise.
namespace quendale {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

enum class Axis { Horizontal, Vertical };

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
    constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
    float Length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    // Works component by component and is no dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: a `t` outside 0..1 overshoots.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

// Rises from 0 to `length` and falls back, for ever.
inline float PingPong(float t, float length) {
    // The remainder folds `t` into one period of 2 * length, and its distance from the middle is
    // turned over. With length 2, t = 3 gives 2 - |3 - 2| = 1. The length must not be zero, as the
    // remainder would be NaN.
    return length - std::abs(std::fmod(std::abs(t), 2 * length) - length);
}

// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// An upright rectangle from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // Written as a negation so that an inverted rectangle and one with a NaN corner both count as
    // empty.
    constexpr bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    // The left and lower edges belong to the rectangle and the right and upper ones do not, so two
    // that share an edge never both claim a point.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    // Rectangles that lie apart give an inverted result, with min beyond max, so check Empty
    // before using its size.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Inset(const Insets& by) const {
        // As y grows upwards, the bottom inset raises min and the top inset lowers max.
        return {{min.x + by.left, min.y + by.bottom}, {max.x - by.right, max.y - by.top}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A mapping of the plane: where the two unit vectors and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, Vec2 scale, float degrees) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * kRadiansPerDegree);
        const float cos = std::cos(degrees * kRadiansPerDegree);
        // Scaling happens before turning: at 90 degrees a scale of (2, 3) gives about (0, 2) for
        // xAxis and (-3, 0) for yAxis.
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // The centre maps to the new centre, and each side adds up the absolute reach of both
        // mapped edges. A 4 by 2 rectangle turned 90 degrees becomes about 2 wide and 4 high.
        return Rect::Around((*this)(rect.Centre()),
                            {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }

    // Nothing when the mapping flattens the plane.
    std::optional<Affine> Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        // Besides zero this turns away subnormal, infinite and NaN determinants, which would spoil
        // the divisions below.
        if (!std::isnormal(determinant)) return std::nullopt;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Direction ignores the origin, so the new axes can be used before it is set. For scale 2
        // and origin (10, 0) it becomes (-5, 0), and (14, 0) maps back to (2, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // Applies `inner` first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        // The axes are directions and must not pick up the outer origin; only the inner origin is
        // mapped as a point.
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace quendale
