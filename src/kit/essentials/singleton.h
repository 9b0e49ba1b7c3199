#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "kit/essentials/template_attribute.h"
#include "platform/console.h"

namespace quendale {

// The base of a manager with one instance, found in the scene or made on first use. It outlives its scene
// unless its `TemplateAttribute` says otherwise, and a second copy destroys itself. A manager sets itself up
// in `OnCreateInstance`, which only the instance runs.
template <class T>
class Singleton : public Component {
public:
    // A world that is quitting keeps the instance it has and makes none, so there this throws unless
    // `Instantiated()`.
    static T& Instance() {
        if (!Instantiated()) CreateInstance();
        return **instance;
    }

    static bool Instantiated() { return static_cast<bool>(*instance); }
    static bool Destroyed() { return *everInstantiated && !Instantiated(); }

    // `Instance().Touch()` says that the instance is wanted for its existence alone.
    void Touch() const {}

protected:
    bool IsInstance() const { return instance->Get() == this; }

    // The creation step of the one instance; a copy that gives way never runs it.
    virtual void OnCreateInstance() {}

    void OnCreate() final {
        if (!Instantiated()) {
            CreateInstance();
            if (IsPersistent()) Object().KeepAcrossScenes();
        } else if (!IsInstance()) {
            return Object().DestroyNow();
        }
        if (IsInstance()) OnCreateInstance();
    }

private:
    static bool IsPersistent() {
        const auto attribute = TemplateAttribute::Of<T>();
        return !attribute || attribute->Persistent;
    }

    static void CreateInstance() {
        World& world = World::Current();
        if (world.IsQuitting())
            throw std::logic_error("no " + TypeName(typeid(T)) + " is made while quitting");

        const std::vector<T*> found = world.FindAll<T>();
        if (found.size() > 1) {
            console::Warning(
                "There is more than one instance of Singleton of type \"{}\". Keeping the first one. "
                "Destroying the others.",
                TypeName(typeid(T)));
            for (T* other : found | std::views::drop(1)) other->Object().Destroy();
        }
        *instance = found.empty() ? &Make(world) : found.front();
        *everInstantiated = true;
    }

    static T& Make(World& world) {
        const std::string_view name = TemplateAttribute::Of<T>().value_or(TemplateAttribute{}).Name;
        const ObjectTemplate* recipe = world.GetResources().FindTemplate(name);
        if (!name.empty() && !recipe) {
            throw std::runtime_error(
                fmt::format("There is no template \"{}\" for the singleton {}", name, TypeName(typeid(T))));
        }
        SceneObject& object =
            name.empty() ? world.Root().AddChild(TypeName(typeid(T))) : world.Root().Instantiate(*recipe);
        if (IsPersistent()) object.KeepAcrossScenes();
        return object.GetOrAdd<T>();
    }

    static inline WorldLocal<Ref<T>> instance;
    static inline WorldLocal<bool> everInstantiated;
};

}  // namespace quendale
