/*
 * Gives motion one way to read and write a float on an object, whatever component holds it.
 * GetProperty and SetProperty choose the same place for a property, which fades and tweens rely on
 * when they read the present value and then write on from there.
 */
#include "engine/motion/track.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace quendale {
namespace {

Axis AxisOf(Property property) {
    using enum Property;
    const bool vertical =
        property == ShiftY || property == PositionY || property == ScaleY || property == Height;
    // Properties without an axis come out horizontal, so reading Scale gives the x factor.
    return vertical ? Axis::Vertical : Axis::Horizontal;
}

// The other axis keeps its present value, so that X and Y can be driven by separate tracks.
Vec2 With(Vec2 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

float GetProperty(SceneObject& object, Property property) {
    const RectTransform& transform = object.Transform();
    const Axis axis = AxisOf(property);
    switch (property) {
        using enum Property;
        case Alpha: return object.GetOrAdd<CanvasGroup>().Alpha();
        case Opacity: return object.Require<Graphic>().Opacity();
        case ShiftX:
        case ShiftY: return transform.Shift()[axis];
        case PositionX:
        case PositionY: return transform.AnchoredPosition()[axis];
        case Scale:
        case ScaleX:
        case ScaleY: return transform.Scale()[axis];
        case Rotation: return transform.Rotation();
        case Width:
        case Height: return StatedSize(object, axis).value_or(transform.SizeDelta()[axis]);
        case Fill: return object.Require<Image>().FillAmount();
        case Active: break;
    }
    return object.IsActive() ? 1 : 0;
}

void SetProperty(SceneObject& object, Property property, float value) {
    RectTransform& transform = object.Transform();
    const Axis axis = AxisOf(property);
    switch (property) {
        using enum Property;
        case Alpha: return object.GetOrAdd<CanvasGroup>().SetAlpha(value);
        case Opacity: return object.Require<Graphic>().SetOpacity(value);
        case ShiftX:
        case ShiftY: return transform.SetShift(With(transform.Shift(), axis, value));
        case PositionX:
        case PositionY: return transform.SetAnchoredPosition(With(transform.AnchoredPosition(), axis, value));
        case Scale: return transform.SetScale(value);
        case ScaleX:
        case ScaleY: return transform.SetScale(With(transform.Scale(), axis, value));
        case Rotation: return transform.SetRotation(value);
        case Width:
        case Height:
            if (StatedSize(object, axis))
                return object.Require<LayoutElement>().SetPreferredSize(axis, value);
            return transform.SetSizeDelta(With(transform.SizeDelta(), axis, value));
        case Fill: return object.Require<Image>().SetFillAmount(value);
        // A track from 0 to 1 with Ease::Out passes 0.5 after about a fifth of its duration, and
        // the object switches on there.
        case Active: return object.SetActive(value >= 0.5f);
    }
}

Track Change(SceneObject& target, Property property, float from, float to, Timing timing) {
    // The end key goes first because a curve refuses a second key at the same place. With a delay
    // of 0.1 and no duration both fall on 0.1, and `to` must be the one that stays.
    return {target, property, {{timing.delay + timing.duration, to, timing.ease}, {timing.delay, from}}};
}

}  // namespace quendale
