/*
 * Keeps the active canvases sorted by order and refits each one to the display, both as it is
 * enabled and when the display changes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quendale {
namespace {

const WorldLocal<std::vector<Canvas*>> canvases;

Vec2 ColumnPixels() {
    const Vec2 display = World::Current().GetDisplay().size;
    const float height = std::max(display.y, 1.0f);
    // At 1600x900 the column is 675x900. A height of at least 1 keeps the upper limit above 0.5,
    // and neither side can bring the scale to zero.
    return {std::clamp(display.x, 0.5f, height * Canvas::kWidestAspect), height};
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 column = ColumnPixels();
    return std::min(column.x / kReferenceSize.x, column.y / kReferenceSize.y);
}

const std::vector<Canvas*>& Canvas::All() {
    return *canvases;
}

void Canvas::OnEnable() {
    // Of equal orders, the one enabled later lies in front.
    canvases->insert(std::ranges::upper_bound(*canvases, order, {}, &Canvas::order), this);
    World::Current().OnDisplayChanged.Subscribe(*this, &Canvas::FitDisplay);
    FitDisplay();
}

void Canvas::OnDisable() {
    std::erase(*canvases, this);
    World::Current().OnDisplayChanged.Unsubscribe(*this);
}

void Canvas::FitDisplay() {
    Transform().SetScale(ScaleFactor());
    Transform().SetPlacement({.sizeDelta = ColumnPixels() / ScaleFactor()});
    Transform().SetWorldPosition(World::Current().GetDisplay().size / 2);
}

void CanvasGroup::SetAlpha(float value) {
    ChangePicture(alpha, Clamp01(value));
}

}  // namespace quendale
