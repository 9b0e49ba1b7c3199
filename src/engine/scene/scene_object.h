#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"

namespace quendale {

// A recipe for an object. `build` adds its children and components and fills their fields; none of them
// hears a notification until it returns.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// A named rectangle in the scene's tree. It owns its children and its components; later siblings are drawn
// in front of earlier ones.
class SceneObject final : public Tracked {
    struct Key {};

public:
    SceneObject(Key, std::string name, SceneObject* parent);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    RectTransform& Transform() { return transform; }
    const RectTransform& Transform() const { return transform; }

    bool IsActive() const { return active; }
    // Active, and so is every ancestor.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    // The objects at the top of a scene are children of the world's root, which alone has no parent.
    SceneObject* Parent() const { return parent; }
    // Keeps the placement, which is then read in the new parent.
    void SetParent(SceneObject& newParent);
    bool IsWithin(const SceneObject& ancestor) const;

    SceneObject& AddChild(std::string childName, const Placement& placement = {});
    // A `T` on a new child that is named after its class.
    template <std::derived_from<Component> T>
    T& AddChildWith(const Placement& placement = {}) {
        return AddChild(TypeName(typeid(T)), placement).template Add<T>();
    }
    SceneObject& Instantiate(const ObjectTemplate& recipe);
    template <class T>
    T& Instantiate(const ObjectTemplate& recipe) {
        return Instantiate(recipe).Require<T>();
    }

    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    // A view: do not add, move or destroy children while walking it.
    auto Children() const {
        return children | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
    }
    // The first descendant of that name, active or not.
    SceneObject* Find(std::string_view descendantName) const;

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void BringToFront() { SetSiblingIndex(parent->ChildCount() - 1); }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);

    // `T` is a component class or an interface that components implement.
    template <class T>
    T* Get() const;
    template <class T>
    T& Require() const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const;
    // These three look at this object too, and at inactive objects.
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    auto Components() const {
        return components | std::views::transform([](const auto& each) -> Component& { return *each; });
    }

    // Lets the topmost object that holds this one outlive its scene.
    void KeepAcrossScenes();

    // At the end of the frame, or at once. Either way the memory stays until the frame is over, so a
    // callback may destroy the object it runs on.
    void Destroy();
    void DestroyNow();
    void DestroyChildrenNow();

private:
    friend class Component;
    friend class RectTransform;
    friend class World;

    bool IsAwake() const { return activeInHierarchy && !heldInHierarchy; }
    void Attach(std::unique_ptr<Component> component, std::size_t kind);
    void Bury(const Component& component);
    std::unique_ptr<SceneObject> Detach();
    void Visit(const std::function<void(SceneObject&)>& visit);
    void InheritState(std::vector<Component*>& affected);
    void Refresh();
    void NotifyComponents(void (Component::*notification)());

    std::string name;
    SceneObject* parent;
    RectTransform transform{*this};
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
    // Being built: notifications wait.
    bool held = false;
    bool heldInHierarchy = false;
    bool persistent = false;
    bool dying = false;
};

template <std::derived_from<Component> T, class... Args>
T& SceneObject::Add(Args&&... args) {
    static const std::size_t kind = Component::NextKind();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), kind);
    return added;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components) {
        if (T* found = component->As<T>()) return found;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Require() const {
    if (T* found = Get<T>()) return *found;
    throw std::logic_error(Path() + " has no " + TypeName(typeid(T)));
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components) {
        if (T* found = component->As<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T* SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren() const {
    std::vector<T*> all = GetAll<T>();
    for (const auto& child : children) {
        for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace quendale
