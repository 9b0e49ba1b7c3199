#include "kit/essentials/ui_component_base.h"

#include <cmath>
#include <numbers>

namespace quendale {
namespace {

constexpr float kSwings = 3;

// Puts a property back however the routine that holds this ends.
struct RestingValue {
    ~RestingValue() {
        if (object) SetProperty(*object, property, value);
    }

    Ref<SceneObject> object;
    Property property;
    float value;
};

Routine SwingAboutRest(Ref<SceneObject> object, Property property, float amplitude, float seconds) {
    const RestingValue rest{object, property, GetProperty(*object, property)};
    Routine motion = Animate(seconds, [&](float progress) {
        const float wave = std::sin(progress * kSwings * 2 * std::numbers::pi_v<float>);
        SetProperty(*object, property, rest.value + amplitude * wave * (1 - progress));
    });
    co_await motion;
}

}  // namespace

void UIComponentBase::Swing(RoutineHandle& running, Property property, float amplitude, float seconds) {
    running.Stop();
    running = StartRoutine(SwingAboutRest(Object(), property, amplitude, seconds));
}

}  // namespace quendale
