/*
 * Turns a host's pointer and keyboard events into calls on scene components. Each pointer that
 * goes down on a target has a `Press` under its id until it is lifted or cancelled, and moves,
 * drags and clicks go to the target held there, not to whatever lies under the pointer by then.
 * Keys and text go to the focused component while it is active and enabled. Hooks may call back
 * into `Input`, so much of the state is changed before they are told.
 */
#include "engine/ui/input.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"

namespace quendale {
namespace {

// In canvas units: how far a finger may slip and still mean a tap.
constexpr float kDragThreshold = 24;

// The first answering target, from `start` upwards through its ancestors, that agrees.
PointerTarget* FirstThat(PointerTarget* start, const std::function<bool(PointerTarget&)>& agrees) {
    for (SceneObject* object = start ? &start->Object() : nullptr; object; object = object->Parent()) {
        for (PointerTarget* target : object->GetAll<PointerTarget>()) {
            if (Answers(*target) && agrees(*target)) return target;
        }
    }
    return nullptr;
}

// The event is taken by value, so the hook reads it unchanged even if it alters `presses`.
void Tell(const Ref<PointerTarget>& target, void (PointerTarget::*hook)(const PointerEvent&),
          PointerEvent event) {
    if (target) console::Guard("pointer event", [&] { (target.Get()->*hook)(event); });
}

}  // namespace

Input& Input::Current() {
    static const WorldLocal<Input> input;
    return *input;
}

PointerTarget* Input::PressTarget(Vec2 position) {
    PointerTarget* const hit = TargetAt(position);
    // An interceptor may be the hit target or an ancestor, but must answer. The hit itself is
    // returned even if it does not.
    PointerTarget* const interceptor = FirstThat(hit, &PointerTarget::InterceptsPress);
    return interceptor ? interceptor : hit;
}

void Input::PointerDown(int id, Vec2 position) {
    // A second press with an id that was never lifted ends the first.
    if (auto earlier = presses.extract(id)) {
        Tell(earlier.mapped().target, &PointerTarget::OnPointerCancel, earlier.mapped().event);
    }

    PointerTarget* const target = PressTarget(position);
    if (!target) return;
    const Press press{{id, position, position}, target, Answers(*target)};
    // A press that was not heard is stored too, since a drag may yet hand it to an ancestor. The
    // code below reads the local copy, because focus changes and hooks may alter the map.
    presses[id] = press;

    if (!press.heard) return;
    if (press.target->As<Control>() && press.target.Get() != Focus()) SetFocus(nullptr);
    Tell(press.target, &PointerTarget::OnPointerDown, press.event);
}

void Input::PointerMove(int id, Vec2 position) {
    const auto found = presses.find(id);
    if (found == presses.end() || found->second.event.position == position) return;
    Press& press = found->second;
    press.event.position = position;

    const float travelled = (position - press.event.pressPosition).Length();
    // Decided once for each press, whether or not anyone takes the drag. At a scale of 0.46875 the
    // threshold is 11.25 pixels.
    if (!press.dragDecided && travelled > kDragThreshold * Canvas::ScaleFactor()) DecideDrag(press);
    if (press.heard && press.target && Answers(*press.target))
        Tell(press.target, &PointerTarget::OnDrag, press.event);
}

void Input::PointerUp(int id, Vec2 position) {
    // The last stretch counts as a move, so it can still start a drag and change the target before
    // a click is considered.
    PointerMove(id, position);
    // Taken out before any hook runs, so that the press is already over for them.
    const auto lifted = presses.extract(id);
    if (!lifted || !lifted.mapped().heard || !lifted.mapped().target) return;

    const Press& press = lifted.mapped();
    if (!Answers(*press.target)) return Tell(press.target, &PointerTarget::OnPointerCancel, press.event);
    // Looked up before `OnPointerUp`, whose hook may move or hide what lies under the pointer.
    const bool overTarget = TargetAt(position) == press.target.Get();
    Tell(press.target, &PointerTarget::OnPointerUp, press.event);
    if (overTarget) Tell(press.target, &PointerTarget::OnClick, press.event);
}

void Input::CancelPointers() {
    // The map is emptied first, so a hook that calls back in finds no presses left.
    for (const auto& [id, press] : std::exchange(presses, {})) {
        Tell(press.target, &PointerTarget::OnPointerCancel, press.event);
    }
}

void Input::Wheel(Vec2 position, float notches) {
    console::Guard("wheel event", [&] {
        // Climbs from the target hit until one returns true for the wheel.
        FirstThat(TargetAt(position), [&](PointerTarget& target) { return target.OnWheel(notches); });
    });
}

void Input::Text(std::string_view text) {
    if (KeyboardTarget* target = Keyboard()) console::Guard("text event", [&] { target->OnText(text); });
}

void Input::Composition(std::string_view text) {
    if (KeyboardTarget* target = Keyboard())
        console::Guard("text event", [&] { target->OnComposition(text); });
}

void Input::KeyPress(Key key) {
    bool used = false;
    if (KeyboardTarget* target = Keyboard()) console::Guard("key event", [&] { used = target->OnKey(key); });
    if (!used) OnKey.Raise(key);
}

void Input::SetFocus(Component* component) {
    // The new focus is in place before either side is told. It is read again for the second call,
    // since the first may have changed it.
    const Ref<Component> previous = std::exchange(focus, component);
    if (previous == focus) return;
    if (previous) previous->As<KeyboardTarget>()->OnKeyboardFocus(false);
    if (focus) focus->As<KeyboardTarget>()->OnKeyboardFocus(true);
}

Component* Input::Focus() const {
    // A focused component that is inactive or disabled counts as no focus, though it is still
    // stored.
    return focus && focus->IsActiveAndEnabled() ? focus.Get() : nullptr;
}

void Input::DecideDrag(Press& press) {
    press.dragDecided = true;
    const Vec2 travel = press.event.position - press.event.pressPosition;
    // A travel of (30, 10) is horizontal; equal parts count as vertical.
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    // The search starts at the pressed target itself, so one that wants this axis keeps its press.
    const Ref<PointerTarget> taker =
        FirstThat(press.target.Get(), [axis](const PointerTarget& target) { return target.WantsDrag(axis); });
    if (!taker || taker == press.target) return;

    // The taker hears an `OnPointerDown` of its own, so it must get the drags and the release as
    // well, even if the first target never heard the press.
    press.heard = true;
    Tell(std::exchange(press.target, taker), &PointerTarget::OnPointerCancel, press.event);
    Tell(taker, &PointerTarget::OnPointerDown, press.event);
}

KeyboardTarget* Input::Keyboard() const {
    return Focus() ? Focus()->As<KeyboardTarget>() : nullptr;
}

}  // namespace quendale
