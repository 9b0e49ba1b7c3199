#pragma once

#include <map>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// The keys that mean something other than text.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

// A component that can hold the keyboard's focus.
class KeyboardTarget {
public:
    virtual ~KeyboardTarget() = default;
    virtual void OnText(std::string_view text) = 0;
    // What an input method is still composing; empty when it is done.
    virtual void OnComposition(std::string_view text) = 0;
    // Returns whether it used the key.
    virtual bool OnKey(Key key) = 0;
    virtual void OnKeyboardFocus(bool focused) = 0;
};

// The one road by which a host's pointer and keyboard events reach the scene. Positions are the pixels of
// the display, from the lower left.
class Input {
public:
    static Input& Current();
    // The target that a press at this position would go to, answering or not.
    static PointerTarget* PressTarget(Vec2 position);

    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    // For when the host loses track of its pointers.
    void CancelPointers();
    void Wheel(Vec2 position, float notches);

    void Text(std::string_view text);
    void Composition(std::string_view text);
    void KeyPress(Key key);

    // `component` is a `KeyboardTarget`, or null. A press on any other control takes the focus away too.
    void SetFocus(Component* component);
    Component* Focus() const;

    // A key that the focused component did not use.
    Event<Key> OnKey;

private:
    struct Press {
        PointerEvent event;
        Ref<PointerTarget> target;
        // The target heard the press. One that only came to answer later hears nothing of it.
        bool heard = false;
        bool dragDecided = false;
    };

    void DecideDrag(Press& press);
    KeyboardTarget* Keyboard() const;

    std::map<int, Press> presses;
    Ref<Component> focus;
};

}  // namespace quendale
