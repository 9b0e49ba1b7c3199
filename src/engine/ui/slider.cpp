/*
 * Maps a horizontal pointer position to a value and shows it by moving the anchors of the fill and
 * the handle. Each change passes through SetValueWithoutNotify, which rounds, clamps and places
 * the parts. A press alone changes nothing: the value moves once a drag is clearly horizontal, or
 * on the lift.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace quendale {
namespace {

// In canvas units: a finger that sets out to scroll wavers less than this.
constexpr float kSlideThreshold = 12;

void AnchorAcross(SceneObject& part, float left, float right) {
    const Placement& placement = part.Transform().GetPlacement();
    part.Transform().SetAnchors({left, placement.anchorMin.y}, {right, placement.anchorMax.y});
}

}  // namespace

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    // Setting the same value again clamps it to the new range and places the parts even if it does
    // not change.
    SetValue(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after rounding and clamping, so a drag within one whole-number step raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted)) return;
    // In a range of 0 to 10 with whole numbers, 3.6 becomes 4 and the fraction 0.4.
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) AnchorAcross(*fill, 0, fraction);
    if (handle) AnchorAcross(*handle, fraction, fraction);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    sliding = false;
    Control::OnPointerDown(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Vec2 travel = (pointer.position - pointer.pressPosition) / Canvas::ScaleFactor();
    // In canvas units, 20 across and 15 down starts sliding, while 20 across and 25 down does not.
    // Once started it lasts until the next press.
    sliding = sliding || std::abs(travel.x) > std::max(std::abs(travel.y), kSlideThreshold);
    if (sliding) MoveTo(pointer.position);
}

void Slider::OnPointerUp(const PointerEvent& pointer) {
    MoveTo(pointer.position);
    Control::OnPointerUp(pointer);
}

void Slider::MoveTo(Vec2 pixel) {
    // The handle's anchors are fractions of its parent, so that parent is the track to measure
    // against.
    const Rect track = (handle ? handle->Parent()->Transform() : Transform()).WorldRect();
    if (track.Width() > 0) SetValue(Lerp(minValue, maxValue, (pixel.x - track.min.x) / track.Width()));
}

}  // namespace quendale
