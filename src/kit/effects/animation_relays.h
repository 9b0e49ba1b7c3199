#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/component.h"

// Relays that let a clip's event pick a prepared effect by its number. A number without an entry does
// nothing.
namespace quendale {

class BFAnimationEventListener : public Component {
public:
    std::vector<std::function<void()>> Actions;

    void ExecuteAction(int index) const {
        if (index >= 0 && index < std::ssize(Actions) && Actions[index]) Actions[index]();
    }
};

struct AnimationTriggerEntry {
    Ref<Animator> TargetAnimator;
    std::string TriggerName;
};

class BFAnimationTriggerHelper : public Component {
public:
    std::vector<AnimationTriggerEntry> _Triggers;

    void TriggerAnimation(int index) const {
        if (index < 0 || index >= std::ssize(_Triggers)) return;
        const AnimationTriggerEntry& entry = _Triggers[index];
        if (entry.TargetAnimator) entry.TargetAnimator->SetTrigger(entry.TriggerName);
    }
};

}  // namespace quendale
