#pragma once

#include "engine/scene/audio_source.h"

namespace quendale {

// A clip together with how it is meant to be played.
struct AudioClipSetting {
    AudioClip Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

}  // namespace quendale
