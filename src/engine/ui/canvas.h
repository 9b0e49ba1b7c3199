#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace quendale {

// The top of a tree of things to see and touch; canvases do not nest. It scales its units so that the
// reference size just fits the display, and what is left over becomes extra room, up to a width of 3:4.
// Beyond that it is a centred column.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr float kWidestAspect = 0.75f;

    // Canvases of a higher order lie in front.
    explicit Canvas(int order = 0) : order(order) {}

    // Pixels to a unit, on the current display.
    static float ScaleFactor();
    // The active canvases, back to front.
    static const std::vector<Canvas*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitDisplay();

    int order;
};

// Fades everything below it as one, and can shut it off from the pointer.
class CanvasGroup : public Component {
public:
    // False: the targets below still catch the pointer, but do not answer it.
    bool interactable = true;
    // False: the pointer passes through. So it does while the group is wholly transparent.
    bool blocksPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

private:
    float alpha = 1;
};

// Nothing below it is seen or touched outside its rectangle.
class ClipRect : public Component {};

}  // namespace quendale
