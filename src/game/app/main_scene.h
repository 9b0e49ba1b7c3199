#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// The managers in the order they are created, the hooks by which lower floors reach higher ones, and the
// interface.
void BuildMainScene(SceneObject& scene);

}  // namespace quendale
