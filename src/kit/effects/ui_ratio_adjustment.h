#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// Lays an element out like the one of three models whose screen shape is nearest to the display's.
class UIRatioAdjustment : public Component {
public:
    // The component's own object when it is not set.
    Ref<SceneObject> target;
    Ref<SceneObject> _4x3;
    Ref<SceneObject> _16x9;
    Ref<SceneObject> _18x9;

    // Chooses anew. By itself the component chooses only when it is created.
    void ForceUpdate();
    void UpdateTransform(const RectTransform& model);

private:
    void OnCreate() override { ForceUpdate(); }
};

}  // namespace quendale
