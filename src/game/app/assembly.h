#pragma once

#include "engine/scene/world.h"

namespace quendale {

// Gives a world that has its services the game's two scenes, and loads the first.
void AssembleGame(World& world);

}  // namespace quendale
