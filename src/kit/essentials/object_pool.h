#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace quendale {

class ObjectPool;

// Marks an object as belonging to a pool.
class PoolObject : public Component {
public:
    bool isInPool = false;
    Ref<ObjectPool> pool;
    Ref<CanvasGroup> canvasGroup;
};

// Keeps instances of one template for reuse, hidden under a parent while they are free. The instances belong
// to the scene, not to the pool.
class ObjectPool : public Tracked {
public:
    // How a free instance is hidden.
    enum class PoolBehaviour { Deactivate, CanvasGroup };

    ObjectPool(ObjectTemplate objectTemplate, int initialCount, SceneObject& parent,
               PoolBehaviour behaviour = PoolBehaviour::Deactivate);

    // The oldest free instance, or a new one.
    SceneObject& GetObject();
    SceneObject& GetObject(bool& created);
    SceneObject& GetObject(SceneObject& newParent);
    template <class T, class... Args>
    T& GetObject(Args&... args) {
        return GetObject(args...).template Require<T>();
    }

    // To whichever pool made it.
    static void ReturnObjectToPool(SceneObject& object);
    void ReturnObjectToPool(PoolObject& instance);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    // An inactive object to keep free instances under.
    static SceneObject& CreatePoolContainer(std::string name, SceneObject& parent);

private:
    PoolObject& CreateInstance();
    void SetFree(PoolObject& instance, bool free) const;

    ObjectTemplate objectTemplate;
    std::vector<Ref<PoolObject>> poolObjects;
    Ref<SceneObject> parent;
    PoolBehaviour poolBehaviour;
};

}  // namespace quendale
