/*
 * Starts the given parts of SDL and stops them again.
 */
#include "engine/sdl/sdl_subsystem.h"

#include <SDL.h>

#include "engine/sdl/sdl_handle.h"

namespace quendale {

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view failure) : flags(flags) {
    // If this throws, the destructor does not run, so only a successful start is matched by a
    // quit.
    if (SDL_InitSubSystem(flags) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flags);
}

}  // namespace quendale
