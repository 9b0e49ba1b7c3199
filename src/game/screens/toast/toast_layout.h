#pragma once

#include "game/screens/toast/ui_message_panel.h"

namespace quendale {

// On a canvas of its own in `scene`.
UIMessagePanel& BuildToast(SceneObject& scene);

}  // namespace quendale
