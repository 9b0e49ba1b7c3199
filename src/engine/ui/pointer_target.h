#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/geometry.h"

namespace quendale {

// A finger or the mouse, in the pixels of the display.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
};

// Catches the pointer within its object's rectangle. This base does nothing with it, which makes it a
// blocker. The frontmost target under a press holds that pointer until it is lifted, unless a target among
// its ancestors takes it away for a drag.
class PointerTarget : public Component {
public:
    // The hit area grows around the rectangle's centre to at least this size.
    Vec2 minHitSize;

    Rect HitArea() const;

    // The hooks are called only while this is true and no canvas group above forbids it.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer was lifted over this target.
    virtual void OnClick(const PointerEvent&) {}
    // The pointer was taken away or lost: there will be no OnPointerUp.
    virtual void OnPointerCancel(const PointerEvent&) {}

    // Asked once of the pressed target and then of its ancestors, when the pointer has moved far enough
    // along `axis` to mean a drag. The first that agrees keeps the pointer; an ancestor hears OnPointerDown.
    virtual bool WantsDrag(Axis /*axis*/) const { return false; }
    // Whether this ancestor takes a press from the start, as a list does that is still flying.
    virtual bool InterceptsPress() const { return false; }
    // Offered to the target under the mouse and then to its ancestors. Positive notches scroll downwards.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

// A target that the player works, and that a style can dress by following its state.
class Control : public PointerTarget {
public:
    // Its being pressed or interactable changed.
    Event<> OnStateChanged;

    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool on);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerCancel(const PointerEvent&) override { SetPressed(false); }

protected:
    void OnDisable() override { SetPressed(false); }
    void SetPressed(bool on);

private:
    bool interactable = true;
    bool pressed = false;
};

class Button : public Control {
public:
    Event<> OnClicked;

    void OnDrag(const PointerEvent& pointer) override;
    void OnClick(const PointerEvent&) override { OnClicked.Raise(); }
};

// A blocker that reports each press on it.
class PressTrigger : public PointerTarget {
public:
    Event<> OnPressed;

    void OnPointerDown(const PointerEvent&) override { OnPressed.Raise(); }
};

}  // namespace quendale
