#pragma once

#include "engine/scene/rect_transform.h"

// Placements in words. Insets and offsets are canvas units.
namespace quendale::place {

// The nine usual points of a rectangle, as anchors.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// The part of the parent between two anchors, less the insets.
constexpr Placement Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {}) {
    return {.anchorMin = anchorMin,
            .anchorMax = anchorMax,
            .position = Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2,
            .sizeDelta = -insets.Total()};
}

constexpr Placement Fill(Insets insets = {}) {
    return Between(kBottomLeft, kTopRight, insets);
}

// A box whose own `anchor` point lies `offset` away from the parent's (y upwards). It turns and scales
// about its centre.
constexpr Placement At(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .position = offset + (kCentre - anchor) * size,
            .sizeDelta = size};
}

constexpr Placement Centred(Vec2 size, Vec2 offset = {}) {
    return At(kCentre, size, offset);
}

// A band along one edge of the parent. It grows away from that edge when its size changes.
constexpr Placement Top(float height, Insets insets = {}) {
    return {kTopLeft,
            kTopRight,
            kTop,
            {(insets.left - insets.right) / 2, -insets.top},
            {-insets.Total().x, height}};
}

constexpr Placement Bottom(float height, Insets insets = {}) {
    return {kBottomLeft,
            kBottomRight,
            kBottom,
            {(insets.left - insets.right) / 2, insets.bottom},
            {-insets.Total().x, height}};
}

constexpr Placement Left(float width, Insets insets = {}) {
    return {kBottomLeft,
            kTopLeft,
            kLeft,
            {insets.left, (insets.bottom - insets.top) / 2},
            {width, -insets.Total().y}};
}

constexpr Placement Right(float width, Insets insets = {}) {
    return {kBottomRight,
            kTopRight,
            kRight,
            {-insets.right, (insets.bottom - insets.top) / 2},
            {width, -insets.Total().y}};
}

}  // namespace quendale::place
