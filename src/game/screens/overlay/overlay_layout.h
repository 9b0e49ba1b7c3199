#pragma once

#include "game/screens/overlay/ui_checkpoint_overlay.h"

namespace quendale {

// On a canvas of its own in `scene`.
UICheckpointOverlay& BuildRewardOverlay(SceneObject& scene);

}  // namespace quendale
