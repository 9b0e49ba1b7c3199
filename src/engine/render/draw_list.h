#pragma once

#include <variant>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace quendale {

enum class ImageMode {
    // Stretched over the rectangle.
    Plain,
    // As large as fits the rectangle without distortion, in its centre.
    Fitted,
    // The corners keep their size, or shrink alike where they would meet; the rest stretches.
    Sliced,
    // Repeated at its natural size from the upper-left corner.
    Tiled,
};

// Which part of an image shows while its fill amount is below 1.
enum class FillMode {
    // From the left. A sliced image grows as a whole and keeps its round end.
    Horizontal,
    // Clockwise from the top.
    Radial,
};

struct SpriteShape {
    Sprite sprite;
    Rect rect;
    ImageMode mode = ImageMode::Plain;
    FillMode fillMode = FillMode::Horizontal;
    float fillAmount = 1;

    friend bool operator==(const SpriteShape&, const SpriteShape&) = default;
};

struct GlyphShape {
    Font font;
    char32_t letter = 0;
    float size = 0;
    // The pen's place on the baseline.
    Vec2 origin;

    friend bool operator==(const GlyphShape&, const GlyphShape&) = default;
};

// One tinted shape. `transform` takes it to the pixels of the display, in which `clip` is given.
struct DrawItem {
    std::variant<SpriteShape, GlyphShape> shape;
    Affine transform;
    Color color;
    Rect clip;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// All that one frame shows, back to front. Equal lists give equal pictures.
struct DrawList {
    Vec2 size;
    Color background;
    std::vector<DrawItem> items;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace quendale
