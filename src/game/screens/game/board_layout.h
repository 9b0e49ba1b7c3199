#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// Makes `holder` the card with the letter grid on it, and the selected word above.
void BuildBoard(SceneObject& holder);
// Makes `holder` the word list.
void BuildWordList(SceneObject& holder);

}  // namespace quendale
