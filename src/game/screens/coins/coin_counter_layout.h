#pragma once

#include "game/screens/coins/ui_coins.h"

namespace quendale {

inline constexpr float kCoinCounterWidth = 264;

// Stands in the top right corner of `parent`, inside the margin and level with the round buttons.
UICoins& BuildCoinCounter(SceneObject& parent);

}  // namespace quendale
