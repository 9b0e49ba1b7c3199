#pragma once

#include "engine/motion/animator.h"

namespace quendale {

// A coin on its way to a counter. It flies on a layer of its own, so nothing clips or covers it, and it
// removes that layer when it is gone.
class FlyingCoin : public Component {
public:
    // From `AddHiddenAnimator`.
    Ref<Animator> animator;

    static FlyingCoin& Launch(const ObjectTemplate& coinTemplate, const SceneObject& from, SceneObject& to);
    bool HasLanded() const { return landed; }

private:
    Routine Fly(Vec2 start, Ref<SceneObject> target);

    bool landed = false;
};

}  // namespace quendale
