/*
 * Maintains the tree of scene objects: who owns whom, and the active and held states that flow
 * down from parents. A change of state or place goes through Refresh, which settles the flags of
 * the subtree before its components catch up. Destruction marks, notifies and expires a subtree,
 * then moves it to the world's buried list, where its memory stays until World::TidyUp. Parents
 * hear of changed children last, when the tree is consistent again.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quendale {
namespace {

// `wanted` must be among `owners`, for the search result is used unchecked. The others keep their
// order, which for siblings is the drawing order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

}  // namespace

SceneObject::SceneObject(Key, std::string name, SceneObject* parent)
    : name(std::move(name)),
      parent(parent),
      activeInHierarchy(!parent || parent->activeInHierarchy),
      heldInHierarchy(parent && parent->heldInHierarchy) {}

std::string SceneObject::Path() const {
    // The root's own name is left out: for a Button in a Menu at the top of the scene, the path is
    // Menu/Button.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool on) {
    if (!ChangePicture(active, on)) return;
    Refresh();
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (&newParent == parent || dying) return;
    // The root fails here too, since the whole tree lies within it, so `parent` is not null below.
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    SceneObject& oldParent = *parent;
    // Detach looks in the old parent's list, so `parent` may change only afterwards. The object
    // becomes the last sibling.
    newParent.children.push_back(Detach());
    parent = &newParent;
    transform.UpdateSize();
    Refresh();
    oldParent.NotifyComponents(&Component::OnChildrenChanged);
    newParent.NotifyComponents(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string childName, const Placement& placement) {
    SceneObject& child =
        *children.emplace_back(std::make_unique<SceneObject>(Key{}, std::move(childName), this));
    child.transform.SetPlacement(placement);
    NotifyComponents(&Component::OnChildrenChanged);
    return child;
}

SceneObject& SceneObject::Instantiate(const ObjectTemplate& recipe) {
    SceneObject& instance = AddChild(recipe.name);
    // Children that `build` adds copy the hold from their parent in the constructor, so setting it
    // here is enough.
    instance.held = instance.heldInHierarchy = true;
    try {
        recipe.build(instance);
    } catch (...) {
        instance.DestroyNow();
        throw;
    }
    instance.held = false;
    // If an ancestor is still held, the instance stays held and waits for that one's Refresh.
    instance.Refresh();
    return instance;
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (dying) return;
    auto& siblings = parent->children;
    index = std::min(index, siblings.size() - 1);
    if (index == SiblingIndex()) return;

    // The index counts the list without this object: moving A to 1 in A, B, C gives B, A, C.
    std::unique_ptr<SceneObject> self = Detach();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::KeepAcrossScenes() {
    // ReplaceScene looks only at the root's children, so the mark has to reach the topmost object.
    // The root itself is not marked.
    for (SceneObject* object = this; object->parent; object = object->parent) object->persistent = true;
}

void SceneObject::Destroy() {
    World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    if (dying) return;
    // With the mark set everywhere first, Refresh turns the subtree inactive, and callbacks that
    // destroy or move one of these objects return early.
    Visit([](SceneObject& object) { object.dying = true; });
    Refresh();

    // Everything in the subtree can still be reached while any of it hears of its end.
    for (Component* component : GetAllInChildren<Component>()) {
        component->dying = true;
        component->NotifyDestroyed();
    }
    Visit([](SceneObject& object) {
        object.Expire();
        for (const auto& component : object.components) component->Expire();
    });

    // The root is in no list; the world frees it itself.
    if (!parent) return;
    World::Current().buriedObjects.push_back(Detach());
    parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::DestroyChildrenNow() {
    // DestroyNow takes each child out of `children`, so the walk needs its own list.
    std::vector<SceneObject*> doomed;
    for (SceneObject& child : Children()) doomed.push_back(&child);
    for (SceneObject* child : doomed) child->DestroyNow();
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::size_t kind) {
    component->object = this;
    component->kind = kind;
    components.emplace_back(std::move(component))->CatchUp();
}

void SceneObject::Bury(const Component& component) {
    World::Current().buriedComponents.push_back(Extract(components, component));
}

// Leaves `parent` as it was: DestroyNow and SetSiblingIndex still use it afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    InvalidatePicture();
    return Extract(parent->children, *this);
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

void SceneObject::InheritState(std::vector<Component*>& affected) {
    const bool nowActive = active && !dying && (!parent || parent->activeInHierarchy);
    const bool nowHeld = held || (parent && parent->heldInHierarchy);
    // Descendants depend on the objects above them only through these two flags, so if both stand,
    // nothing below needs a visit.
    if (nowActive == activeInHierarchy && nowHeld == heldInHierarchy) return;

    activeInHierarchy = nowActive;
    heldInHierarchy = nowHeld;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->InheritState(affected);
}

// The whole subtree takes its new state before anyone is told, and each component then compares its state
// with what it last heard. That keeps the notifications right whatever a callback does to the tree.
void SceneObject::Refresh() {
    std::vector<Component*> affected;
    InheritState(affected);
    for (Component* component : affected) component->CatchUp();
}

void SceneObject::NotifyComponents(void (Component::*notification)()) {
    // Counts by index because a callback may add components and so move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running) components[i]->Notify(notification);
    }
}

}  // namespace quendale
