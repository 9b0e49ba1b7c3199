/*
 * Plays one clip at a time, after an optional delay, by way of a routine that `Stop` can cancel.
 */
#include "engine/scene/audio_source.h"

#include "engine/scene/world.h"

namespace quendale {

void AudioSource::Play(float delay) {
    Stop();
    starting = StartRoutine(PlayAfter(delay));
}

void AudioSource::Stop() {
    starting.Stop();
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    return starting.Running() || (voice && voice->IsPlaying());
}

Routine AudioSource::PlayAfter(float delay) {
    // Without a delay there is no wait, so the voice starts within `Play`.
    if (delay > 0) co_await Seconds(delay);
    if (auto* device = FindService<AudioDevice>()) voice = device->Play(clip, volume, loop);
}

}  // namespace quendale
