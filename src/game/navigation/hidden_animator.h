#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "game/config/macros.h"

namespace quendale {

// How something comes and goes.
struct Appearance {
    Tracks entry;
    // Empty: a quick way back to where the entry begins.
    Tracks exit;
    // The bool that sends it away, and the value that does so.
    std::string parameter = Macros::ANIMATION_HIDDEN;
    bool hiddenWhen = true;
};

// Gives the object the animator that screens, frames and badges share, and an `AnimationListener` that
// reports "ended" when the entry is over and "started" when the exit is over and the hidden state begins.
// Each activation starts out of sight. The trigger "InstantON" jumps to the end without a report.
Animator& AddHiddenAnimator(SceneObject& object, Appearance appearance);

// Whether such an animator rests in full view, or out of sight.
bool HasEntered(const Animator& animator);
bool HasLeft(const Animator& animator);

}  // namespace quendale
