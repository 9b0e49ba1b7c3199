#pragma once

#include "kit/rating/app_rater.h"

namespace quendale {

// On a canvas of its own in `scene`.
AppRater& BuildAppRater(SceneObject& scene);

}  // namespace quendale
