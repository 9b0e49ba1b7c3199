/*
 * Drives a component through its life. Changes of state set a flag and then call `CatchUp`, which
 * compares the flags with the object's state and sends the notifications that are due. Flags
 * change before the notification goes out, so a handler that calls back in finds the new state and
 * nothing is sent twice.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches only up to the first "<", so that scopes in template arguments do not count:
    // "a::Box<b::C>" becomes "Box<b::C>".
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

RectTransform& Component::Transform() const {
    return object->Transform();
}

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on) CatchUp();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !dying && object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        console::Warning("No routine can start on the inactive {} of {}", TypeName(typeid(*this)),
                         object->Path());
        return {};
    }
    return World::Current().scheduler.Start(std::move(routine), routines);
}

void Component::StopAllRoutines() {
    // The list is emptied before any routine stops, so the loop runs over a list nobody else can
    // change.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    // A repeated or nested call ends here. With `dying` set, `CatchUp` can only switch off, which
    // puts OnDisable before OnDestroy.
    if (std::exchange(dying, true)) return;
    CatchUp();
    NotifyDestroyed();
    Expire();
    object->Bury(*this);
}

std::size_t Component::NextKind() {
    static std::size_t kinds = 0;
    return kinds++;
}

void Component::ReportException() const {
    console::Exception(fmt::format("{} on {}", TypeName(typeid(*this)), object->Path()),
                       std::current_exception());
}

void Component::CatchUp() {
    if (!created && !dying && object->IsAwake()) {
        created = true;
        Notify(&Component::OnCreate);
    }
    if (!IsActiveAndEnabled()) StopAllRoutines();

    // Worked out after OnCreate, which may have disabled or destroyed the component.
    const bool shouldRun = created && enabled && !dying && object->IsAwake();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    InvalidatePicture();
    if (running) {
        World::Current().Enlist(*this);
        Notify(&Component::OnEnable);
    } else {
        World::Current().Dismiss(*this);
        Notify(&Component::OnDisable);
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(created, false)) Notify(&Component::OnDestroy);
}

}  // namespace quendale
