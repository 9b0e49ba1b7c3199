#include "kit/effects/ui_ratio_adjustment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/world.h"

namespace quendale {
namespace {

float WorldRotation(const RectTransform& transform) {
    const Vec2 axis = transform.LocalToWorld().xAxis;
    return std::atan2(axis.y, axis.x) / kRadiansPerDegree;
}

}  // namespace

void UIRatioAdjustment::ForceUpdate() {
    struct Shape {
        float heightOverWidth;
        SceneObject* model;
    };
    // A tie goes to the earlier one.
    const std::array<Shape, 3> shapes{{{4.0f / 3, _4x3.Get()}, {16.0f / 9, _16x9.Get()}, {2, _18x9.Get()}}};

    const Vec2 display = World::Current().GetDisplay().size;
    const float ratio = display.y / std::max(display.x, 1.0f);
    const Shape nearest = std::ranges::min(
        shapes, {}, [ratio](const Shape& shape) { return std::abs(ratio - shape.heightOverWidth); });
    if (nearest.model) UpdateTransform(nearest.model->Transform());
}

void UIRatioAdjustment::UpdateTransform(const RectTransform& model) {
    SceneObject& element = target ? *target : Object();
    element.Transform().SetPlacement(model.GetPlacement());
    element.Transform().SetRotation(WorldRotation(model) - WorldRotation(element.Parent()->Transform()));
    element.Transform().SetScale(model.Scale());
}

}  // namespace quendale
