/*
 * Maps a rectangle and its texture coordinates to four corners, then cuts or fades them in place.
 * Each cut interpolates alpha along with position and uv, so a fade made earlier survives it.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace quendale {

Polygon::Polygon(const Affine& transform, const Rect& rect, const Rect& uv)
    : points{{{transform(rect.min), uv.min},
              {transform({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}},
              {transform(rect.max), uv.max},
              {transform({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}}}} {}

// Walks the edges in order, writing back into the same array; hence the copy, which is read while
// `points` is refilled.
void Polygon::Keep(const HalfPlane& side) {
    const Polygon whole = *this;
    const auto add = [this](const Point& point) {
        if (count < kMostPoints) points[count++] = point;
    };

    count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Point& from = whole.points[i];
        const Point& to = whole.points[(i + 1) % whole.count];
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth >= 0) add(from);
        // Only ends strictly on opposite sides give a negative product, so a corner on the line is
        // added once, by the test above, and the divisor is not zero. Depths 3 and -1 cut at t =
        // 3/4.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                 Lerp(from.alpha, to.alpha, t)});
        }
    }
}

void Polygon::Keep(const Rect& clip) {
    if (std::ranges::all_of(Points(), [&](const Point& point) { return clip.Contains(point.position); }))
        return;
    Keep(HalfPlane{clip.min, {1, 0}});
    Keep(HalfPlane{clip.min, {0, 1}});
    Keep(HalfPlane{clip.max, {-1, 0}});
    Keep(HalfPlane{clip.max, {0, -1}});
}

void Polygon::FadeTowards(const HalfPlane& side) {
    for (std::size_t i = 0; i < count; ++i) points[i].alpha *= Clamp01(side.Depth(points[i].position));
}

}  // namespace quendale
