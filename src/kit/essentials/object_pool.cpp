/*
 * Hands out instances of a template and takes them back by flipping a flag on each, while the list
 * holds free and used ones alike. `GetObject` looks for a free instance and creates one if there
 * is none; returning moves it under the pool's parent and hides it. Each instance refers to its
 * pool, which lets the static return work from the object alone. Entries may turn null when the
 * scene destroys an instance, so each walk over the list checks for that.
 */
#include "kit/essentials/object_pool.h"

#include <algorithm>
#include <utility>

#include "platform/console.h"

namespace quendale {

ObjectPool::ObjectPool(ObjectTemplate objectTemplate, int initialCount, SceneObject& parent,
                       PoolBehaviour behaviour)
    : objectTemplate(std::move(objectTemplate)), parent(parent), poolBehaviour(behaviour) {
    for (int i = 0; i < initialCount; ++i) CreateInstance();
}

SceneObject& ObjectPool::GetObject() {
    bool created = false;
    return GetObject(created);
}

SceneObject& ObjectPool::GetObject(bool& created) {
    const auto free =
        std::ranges::find_if(poolObjects, [](const auto& each) { return each && each->isInPool; });
    // The pool has no upper limit: when three instances are all in use, a fourth is created and
    // stays in the list.
    created = free == poolObjects.end();
    PoolObject& instance = created ? CreateInstance() : **free;
    SetFree(instance, false);
    return instance.Object();
}

SceneObject& ObjectPool::GetObject(SceneObject& newParent) {
    SceneObject& object = GetObject();
    object.SetParent(newParent);
    return object;
}

void ObjectPool::ReturnObjectToPool(SceneObject& object) {
    PoolObject* instance = object.Get<PoolObject>();
    // An object that never came from a pool and one whose pool reference is now empty both end
    // here, left as they are.
    if (!instance || !instance->pool) {
        console::Warning("[ObjectPool] ReturnToPool: {} belongs to no pool", object.Name());
        return;
    }
    instance->pool->ReturnObjectToPool(*instance);
}

void ObjectPool::ReturnObjectToPool(PoolObject& instance) {
    instance.Object().SetParent(*parent);
    // Being free is a flag and not a place in a list, so returning an instance twice adds no
    // duplicate.
    SetFree(instance, true);
}

void ObjectPool::ReturnAllObjectsToPool() {
    std::erase(poolObjects, nullptr);
    // Walks a copy, so that a change to `poolObjects` while objects are moved and hidden cannot
    // invalidate the loop. Instances that are already free are returned again, which leaves them
    // free.
    for (const Ref<PoolObject>& instance : std::vector(poolObjects)) {
        if (instance) ReturnObjectToPool(*instance);
    }
}

void ObjectPool::DestroyAllObjects() {
    // The list is emptied before the first object is destroyed. The template is kept, so a later
    // `GetObject` simply creates a new instance.
    for (const Ref<PoolObject>& instance : std::exchange(poolObjects, {})) {
        if (instance) instance->Object().Destroy();
    }
}

SceneObject& ObjectPool::CreatePoolContainer(std::string name, SceneObject& parent) {
    SceneObject& container = parent.AddChild(std::move(name));
    container.SetActive(false);
    return container;
}

PoolObject& ObjectPool::CreateInstance() {
    SceneObject& object = parent->Instantiate(objectTemplate);
    auto& instance = object.Add<PoolObject>();
    instance.pool = this;
    // Must be set before `SetFree`, which uses the group unchecked in this mode.
    if (poolBehaviour == PoolBehaviour::CanvasGroup) instance.canvasGroup = object.GetOrAdd<CanvasGroup>();
    poolObjects.emplace_back(instance);
    // New instances start out free; `GetObject` then marks the one it hands out as used.
    SetFree(instance, true);
    return instance;
}

void ObjectPool::SetFree(PoolObject& instance, bool free) const {
    instance.isInPool = free;
    // The other mode leaves the object active and instead makes it transparent and deaf to input.
    if (poolBehaviour == PoolBehaviour::Deactivate) return instance.Object().SetActive(!free);
    instance.canvasGroup->SetAlpha(free ? 0 : 1);
    instance.canvasGroup->interactable = !free;
    instance.canvasGroup->blocksPointer = !free;
}

}  // namespace quendale
