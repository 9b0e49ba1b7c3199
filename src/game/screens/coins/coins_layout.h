/*
 * Declares the builder that assembles the coins screen under a given parent.
 */
#pragma once

#include "game/screens/coins/ui_coins_screen.h"

namespace quendale {

UICoinsScreen& BuildCoinsScreen(SceneObject& parent);

}  // namespace quendale
