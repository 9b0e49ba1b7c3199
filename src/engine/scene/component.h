#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace quendale {

class RectTransform;
class SceneObject;

// The unqualified name of a class: "Button" for quendale::Button.
std::string TypeName(const std::type_info& type);

// A behaviour attached to a scene object. Its life, in order:
//
//   OnCreate     once, when its object is first active (after the whole template or scene was built)
//   OnEnable     whenever it becomes enabled on an active object
//   OnStart      once, before its first frame, and before it is first drawn
//   OnFixedStep, OnFrame, OnLateFrame   while it is enabled on an active object
//   OnDisable    when that ends; its routines are stopped first
//   OnDestroy    once, if it was created
//
// An exception in a notification is logged and ends only that notification.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not yet available in the constructor.
    SceneObject& Object() const { return *object; }
    RectTransform& Transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine up to its first wait. A component that is not active and enabled runs none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component from its object at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    // A `dynamic_cast` that remembers its refusals, since drawing asks every component in every frame.
    template <class T>
    T* As();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    // After every OnFrame and routine of the frame: the place for motion that follows what they decided.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    // Comes while everything is still whole, before the world is taken down.
    virtual void OnQuit() {}

    // The object's rectangle changed its size.
    virtual void OnResized() {}
    // A child came, went, changed its place or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class World;

    static std::size_t NextKind();

    template <class... Args>
    void Notify(void (Component::*notification)(Args...), Args... args);
    void ReportException() const;

    // Delivers whatever notifications the current state of the component and its object calls for.
    void CatchUp();
    void NotifyDestroyed();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    std::size_t kind = 0;
    std::size_t rosterSlot = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

template <class T>
T* Component::As() {
    enum class Answer : char { Unknown, Yes, No };
    static std::vector<Answer> answers;
    if (kind >= answers.size()) answers.resize(kind + 1);
    if (answers[kind] == Answer::Unknown) {
        T* const cast = dynamic_cast<T*>(this);
        answers[kind] = cast ? Answer::Yes : Answer::No;
    }
    if (answers[kind] == Answer::No) return nullptr;

    if constexpr (std::derived_from<T, Component>) {
        return static_cast<T*>(this);
    } else {
        return dynamic_cast<T*>(this);
    }
}

template <class... Args>
void Component::Notify(void (Component::*notification)(Args...), Args... args) {
    try {
        (this->*notification)(args...);
    } catch (...) {
        ReportException();
    }
}

}  // namespace quendale
