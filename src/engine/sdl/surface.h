#pragma once

#include <SDL_surface.h>

#include "engine/sdl/sdl_handle.h"

namespace quendale {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

}  // namespace quendale
