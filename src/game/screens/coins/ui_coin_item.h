#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

class UICoinsScreen;

// The row that offers coins for a video, or counts down to the next offer.
class UICoinItem : public Component {
public:
    Ref<Label> coinsText;
    Ref<SceneObject> iconImageT;
    // Holds the countdown.
    Ref<SceneObject> timer;
    Ref<Label> videoTimoutText;
    Ref<Label> videoWatchText;
    Ref<Button> button;
    Ref<SceneObject> particles;

    void Setup(UICoinsScreen& screen);
    void EnableParticles();

private:
    void OnEnable() override;
    void OnFrame() override { ShowAvailability(); }

    void ShowAvailability();
};

}  // namespace quendale
