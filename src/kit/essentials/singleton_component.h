#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {

// The base of a component that a scene places once. It registers itself, and is never made, kept or destroyed
// on demand.
template <class T>
class SingletonComponent : public Component {
public:
    // Null, with a warning, when the scene holds none.
    static T* Instance() {
        if (!Exists() && !World::Current().IsQuitting()) {
            if (const std::vector<T*> found = World::Current().FindAll<T>(); !found.empty())
                *instance = found.front();
        }
        if (!Exists()) {
            console::Warning("[SingletonComponent] Returning null instance for component of type {}.",
                             TypeName(typeid(T)));
        }
        return instance->Get();
    }

    static bool Exists() { return static_cast<bool>(*instance); }

    // Refuses while another one is registered.
    static bool SetInstance(const Component& component) {
        T* candidate = component.Object().Get<T>();
        if (Exists() && instance->Get() != candidate) {
            console::Warning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
            return false;
        }
        *instance = candidate;
        return true;
    }

protected:
    void OnCreate() override { SetInstance(*this); }

    // When everything goes at once, the others may still need it for their own last words.
    void OnDestroy() override {
        if (!World::Current().IsQuitting()) *instance = nullptr;
    }

private:
    static inline WorldLocal<Ref<T>> instance;
};

// Marks a component as the holder of the self-saving record `T`.
template <class T>
class SingletonPersistentDataHelper : public Component {};

}  // namespace quendale
