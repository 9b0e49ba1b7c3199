#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

inline constexpr Vec2 kLogoSize{984, 190};

// The game's name on letter tiles, which are the children of the returned object.
SceneObject& Logo(SceneObject& parent, const Placement& place);

}  // namespace quendale
