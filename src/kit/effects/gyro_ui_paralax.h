#pragma once

#include <vector>

#include "engine/scene/devices.h"
#include "engine/scene/scene_object.h"

namespace quendale {

// One element of a parallax, with how far it moves and tilts for each unit of gravity.
struct GyroUIParalaxItem {
    Ref<SceneObject> element;
    float deltaTranslation = 0;
    float deltaRotation = 0;
    Vec2 initTransform;
    Vec2 initScale{1, 1};

    void StoreInitialPosition();
    void UpdatePosition(Gyroscope::Gravity gravity) const;
};

// Moves elements with the tilt of the device. Without a gyroscope it destroys its own object.
class GyroUIParalax : public Component {
public:
    std::vector<GyroUIParalaxItem> elements;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace quendale
