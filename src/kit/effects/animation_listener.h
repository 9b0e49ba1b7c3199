#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace quendale {

// Passes the events of an object's animation clips on to whoever waits for them. The clips call the
// callbacks.
class AnimationListener : public Component {
public:
    Event<> OnAnimationStarted;
    Event<> OnAnimationEnded;
    Event<int> OnEventInt;
    Event<float> OnEventFloat;
    Event<const std::string&> OnEventString;

    void OnAnimationStarted_callback() { OnAnimationStarted.Raise(); }
    void OnAnimationEnded_callback() { OnAnimationEnded.Raise(); }
    void OnEventInt_callback(int value) { OnEventInt.Raise(value); }
    void OnEventFloat_callback(float value) { OnEventFloat.Raise(value); }
    void OnEventString_callback(const std::string& value) { OnEventString.Raise(value); }
};

}  // namespace quendale
