#pragma once

#include "engine/motion/track.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace quendale {

// The base of interface components: their rectangle, their canvas group and three ways to draw attention.
class UIComponentBase : public Component {
public:
    RectTransform& RectT() const { return Transform(); }
    // Added when the object has none.
    CanvasGroup& CG() const { return Object().GetOrAdd<CanvasGroup>(); }

    // Each swings to and fro, dies away and leaves the object as it was, also when it is cut short.
    void Shake(float distance = 20, float seconds = 0.4f) {
        Swing(shakeRoutine, Property::ShiftX, distance, seconds);
    }
    void Pulse(float growth = 0.1f, float seconds = 0.4f) {
        Swing(pulseRoutine, Property::Scale, growth, seconds);
    }
    void Twist(float degrees = 10, float seconds = 0.4f) {
        Swing(twistRoutine, Property::Rotation, degrees, seconds);
    }

private:
    void Swing(RoutineHandle& running, Property property, float amplitude, float seconds);

    RoutineHandle shakeRoutine;
    RoutineHandle pulseRoutine;
    RoutineHandle twistRoutine;
};

}  // namespace quendale
