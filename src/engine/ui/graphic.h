#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace quendale {

// Adds shapes to a frame, in the local space of the object being drawn.
struct Painter {
    DrawList& list;
    Affine transform;
    Rect clip;
    float alpha = 1;

    template <class Shape>
    void Draw(const Shape& shape, Color color) const {
        color.a *= alpha;
        if (color.a > 0) list.items.push_back({shape, transform, color, clip});
    }
};

// A component that shows something in a colour. It does not catch the pointer; a `PointerTarget` does.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    // Multiplies the colour's own alpha, so that a theme can own the one and a layout or a clip the other.
    float Opacity() const { return opacity; }
    void SetOpacity(float value);

    virtual void Paint(const Painter& painter) const = 0;
    // Whether it keeps to its rectangle closely enough to be skipped when that is out of sight.
    virtual bool StaysInRect() const { return true; }

protected:
    Color Tint() const { return color.WithAlpha(color.a * opacity); }

private:
    Color color = kWhite;
    float opacity = 1;
};

}  // namespace quendale
