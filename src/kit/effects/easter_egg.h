#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// Flies a wobbling spaceship once across the display, from the lower left, and then destroys its own object.
class EasterEgg : public Component {
public:
    // Drawn with its nose up.
    Ref<SceneObject> spaceship;

private:
    void OnStart() override { StartRoutine(LiftOff()); }
    Routine LiftOff();
    void Place(Vec2 position, Vec2 nose) const;
};

}  // namespace quendale
