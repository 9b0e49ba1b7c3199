#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

// Adds the ads manager, the ad-quality guard and the analytics facade they report through, set up from
// "data/adverts.json". Start-up then initialises the guard and the manager.
void BuildAds(SceneObject& scene);

}  // namespace quendale
