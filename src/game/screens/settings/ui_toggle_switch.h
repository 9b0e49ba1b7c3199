#pragma once

#include "engine/motion/animator.h"

namespace quendale {

// The look of an on/off switch. It keeps no setting: whoever owns one tells it what to show.
class UIToggleSwitch final : public Component {
public:
    // The float of the animator on the same object: 0 is off and 1 is on.
    static constexpr char kOn[] = "On";

    // An animated change answers a tap, and so it clicks.
    void SetValue(float value, bool animate);
    void SetValue(bool value, bool animate) { SetValue(value ? 1.0f : 0.0f, animate); }
    float GetAnimatorValue() const { return Object().Require<Animator>().GetFloat(kOn); }

private:
    void Pose(float value) const { Object().Require<Animator>().SetFloat(kOn, value); }

    RoutineHandle switchRoutine;
};

}  // namespace quendale
