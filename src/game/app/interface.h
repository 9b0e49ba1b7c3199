#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// The canvas with every screen and popup, and the screen manager that switches between them.
void BuildInterface(SceneObject& scene);

}  // namespace quendale
