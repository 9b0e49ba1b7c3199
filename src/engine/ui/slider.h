#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// Chooses a number by a tap or a sideways drag. An upright drag is left to the list that it stands in.
class Slider : public Control {
public:
    // Both optional. The fill's right anchor and both of the handle's follow the value across their parents;
    // the handle's parent is the track along which the pointer is read.
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
    bool wholeNumbers = false;
    Event<float> OnValueChanged;

    // Brings the value into the new range.
    void SetRange(float min, float max);

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    bool WantsDrag(Axis axis) const override { return sliding || axis == Axis::Horizontal; }

private:
    void OnStart() override { SetValueWithoutNotify(value); }
    void MoveTo(Vec2 pixel);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool sliding = false;
};

}  // namespace quendale
