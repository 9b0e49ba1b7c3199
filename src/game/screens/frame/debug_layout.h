#pragma once

#include "game/navigation/screen_manager.h"

namespace quendale {

// The screen manager's read-out and its switch, in the lower left corner of a layer named "DebugCanvas". That
// layer is built inactive: activate it to follow the back stack while playing.
void BuildNavigationReadout(SceneObject& scene, ScreenManager& manager);

}  // namespace quendale
