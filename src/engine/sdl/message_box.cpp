#include "engine/sdl/message_box.h"

#include <SDL_messagebox.h>

#include "platform/environment.h"
#include "platform/muted_stderr.h"

namespace quendale {

void ShowMessageBox(const std::string& title, const std::string& text) {
    if (EnvironmentVariable("DISPLAY").empty() && EnvironmentVariable("WAYLAND_DISPLAY").empty()) return;
    // A display that does not answer is the same as none, and its libraries need not say so.
    const MutedStderr muted;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace quendale
