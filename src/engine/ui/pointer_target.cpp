#include "engine/ui/pointer_target.h"

#include "engine/scene/rect_transform.h"

namespace quendale {

Rect PointerTarget::HitArea() const {
    const Rect rect = Transform().LocalRect();
    return Rect::Around(rect.Centre(),
                        {std::max(rect.Width(), minHitSize.x), std::max(rect.Height(), minHitSize.y)});
}

void Control::SetInteractable(bool on) {
    if (std::exchange(interactable, on) == on) return;
    pressed = false;
    OnStateChanged.Raise();
}

void Control::SetPressed(bool on) {
    if (std::exchange(pressed, on) != on) OnStateChanged.Raise();
}

void Button::OnDrag(const PointerEvent& pointer) {
    SetPressed(HitArea().Contains(Transform().WorldToLocal(pointer.position)));
}

}  // namespace quendale
