#pragma once

#include "engine/scene/world_local.h"

namespace quendale {

// False until start-up has brought every manager up. The controller sets it.
inline WorldLocal<bool> gameInitialized;

}  // namespace quendale
