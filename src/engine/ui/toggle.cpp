/*
 * Flips the state on each click, keeps the checkmark in step and tells listeners of real changes
 * before the button's own click handling runs.
 */
#include "engine/ui/toggle.h"

namespace quendale {

void Toggle::SetOn(bool value) {
    if (on == value) return;
    SetOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    on = value;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnClick(const PointerEvent& pointer) {
    SetOn(!on);
    Button::OnClick(pointer);
}

}  // namespace quendale
