#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// Makes `holder` the card with the letter grid on it. The word being dragged shows in place of `heading`.
void BuildBoard(SceneObject& holder, SceneObject& heading);
// Makes `holder` the word list.
void BuildWordList(SceneObject& holder);

}  // namespace quendale
