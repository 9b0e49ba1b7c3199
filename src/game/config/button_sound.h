#pragma once

#include "engine/scene/scene_object.h"
#include "game/config/sound_manager.h"

namespace quendale {

// Gives the button on its object a sound.
class ButtonSound final : public Component {
public:
    SOUND_ID soundID = SOUND_ID::BUTTON_CLICK;

    void PlaySound();

private:
    void OnCreate() override;
};

// The object must already have its button.
ButtonSound& AddButtonSound(SceneObject& object, SOUND_ID id = SOUND_ID::BUTTON_CLICK);

}  // namespace quendale
