#include "engine/sdl/offscreen_capture.h"

#include <SDL_hints.h>

#include "engine/sdl/sdl_window.h"

namespace quendale {
namespace {

// It is never shown: each picture is drawn into a texture of its own size.
constexpr Vec2 kUnseenWindowSize{64, 64};

}  // namespace

int OffscreenCapture::SavePng(const DrawList& frame, const Rect& region, const std::filesystem::path& file) {
    if (!window) {
        // Nobody reads SDL's events here, so it must not turn signals into them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window = std::make_unique<SdlWindow>(kUnseenWindowSize);
    }
    return window->SavePng(frame, region, file);
}

}  // namespace quendale
