#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "kit/essentials/template_attribute.h"

namespace quendale {

// The base of a service with one instance, found in the scene or made on first use and set up once through
// `Initialize`.
template <class T>
class SceneSingleton : public Component {
public:
    // Null when the class names a template that does not exist, or there is none yet and the world is
    // quitting.
    static T* Instance() {
        if (!HasInstance() && !World::Current().IsQuitting()) FindOrMake();
        return instance->Get();
    }

    static bool HasInstance() { return static_cast<bool>(*instance); }
    static void SetInstance(T* value) { *instance = value; }

protected:
    virtual bool _PersistOnLoad() const { return true; }
    virtual void Initialize() {}

    bool IsInstance() const { return instance->Get() == this; }

    void OnCreate() override {
        if (HasInstance() && !IsInstance()) return Object().Destroy();
        if (_PersistOnLoad()) Object().KeepAcrossScenes();
        SetInstance(static_cast<T*>(this));
        Initialize();
    }

private:
    static void FindOrMake() {
        World& world = World::Current();
        if (const std::vector<T*> found = world.FindAll<T>(); !found.empty()) {
            SetInstance(found.front());
            for (T* other : found | std::views::drop(1)) other->Object().DestroyNow();
        } else if (const auto attribute = TemplateAttribute::Of<T>(); !attribute) {
            SetInstance(&world.Root().AddChild(TypeName(typeid(T))).template Add<T>());
        } else if (const ObjectTemplate* recipe = world.GetResources().FindTemplate(attribute->Name)) {
            SetInstance(&world.Root().Instantiate(*recipe).GetOrAdd<T>());
        }
    }

    static inline WorldLocal<Ref<T>> instance;
};

}  // namespace quendale
