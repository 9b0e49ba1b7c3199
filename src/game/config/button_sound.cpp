/*
 * Ties a sound to the button on the same object: OnCreate subscribes to its clicks, and PlaySound
 * reads soundID at each click, so setting it after Add still counts.
 */
#include "game/config/button_sound.h"

#include "engine/ui/pointer_target.h"

namespace quendale {

void ButtonSound::OnCreate() {
    if (auto* button = Object().Get<Button>()) button->OnClicked.Subscribe(*this, &ButtonSound::PlaySound);
}

void ButtonSound::PlaySound() {
    if (SoundManager::Instantiated()) SoundManager::Instance().Play(soundID);
}

ButtonSound& AddButtonSound(SceneObject& object, SOUND_ID id) {
    auto& sound = object.Add<ButtonSound>();
    sound.soundID = id;
    return sound;
}

}  // namespace quendale
