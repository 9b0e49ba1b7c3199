#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// A button that each click switches on or off.
class Toggle : public Button {
public:
    // Optional: active exactly while the toggle is on.
    Ref<SceneObject> checkmark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnClick(const PointerEvent& pointer) override;

private:
    void OnStart() override { SetOnWithoutNotify(on); }

    bool on = false;
};

}  // namespace quendale
