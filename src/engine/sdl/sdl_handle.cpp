#include "engine/sdl/sdl_handle.h"

#include <SDL_error.h>
#include <fmt/format.h>

#include <stdexcept>

namespace quendale {

// SDL keeps only its latest error, so call this before any other SDL call can replace it.
void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

}  // namespace quendale
