#pragma once

#include <SDL_events.h>

namespace quendale {

class SdlWindow;

// Hands a mouse, touch or keyboard event to the world's `Input`. Other events are ignored.
void ForwardInput(const SDL_Event& event, const SdlWindow& window);

// Takes text, and lets an input method or an on-screen keyboard appear, only while a field has the focus.
void FollowKeyboardFocus(const SdlWindow& window);

}  // namespace quendale
