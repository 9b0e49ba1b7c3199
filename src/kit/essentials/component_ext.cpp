#include "kit/essentials/component_ext.h"

namespace quendale {
namespace {

Routine InvokeAfter(std::function<void()> action, float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await EndOfFrame();
    }
    if (action) action();
}

}  // namespace

void ComponentExt::DelayedInvoke(Component& component, std::function<void()> action, float delay) {
    component.StartRoutine(InvokeAfter(std::move(action), delay));
}

}  // namespace quendale
