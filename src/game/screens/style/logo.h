#pragma once

#include <string>

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"

namespace quendale {

inline constexpr Vec2 kLogoSize{984, 190};

// One tile, `offset` from the centre of its parent and tilted by that many degrees.
SceneObject& LetterTile(SceneObject& parent, std::string letter, Color color, Vec2 offset, float tilt);
// The game's name on letter tiles, which are the children of the returned object.
SceneObject& Logo(SceneObject& parent, const Placement& place);

}  // namespace quendale
