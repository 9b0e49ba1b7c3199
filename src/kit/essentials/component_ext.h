#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"
#include "kit/essentials/routine_result.h"

// Both run as routines of the component, and so are cancelled with its other routines.
namespace quendale::ComponentExt {

// Calls `action` after `delay` seconds of game time, or at the end of this frame when that is not positive.
void DelayedInvoke(Component& component, std::function<void()> action, float delay);

template <class T>
RoutineResult<T> StartRoutine(Component& component, Task<T> task) {
    return {component, std::move(task)};
}

}  // namespace quendale::ComponentExt
