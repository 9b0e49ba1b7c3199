#pragma once

#include <memory>
#include <string_view>

namespace quendale {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

// Owns something that SDL made: `SdlHandle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<destroy>>;

// Throws one line: what failed, and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

}  // namespace quendale
