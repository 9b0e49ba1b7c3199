#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

class UICoinsScreen;
struct CoinOffer;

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

    // The row follows `offer`, which has to outlive it.
    void Setup(const CoinOffer& offer, UICoinsScreen& owner);
    // Sparkles if that is the row's own offer.
    void EnableParticles(const CoinOffer& granted);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override { ShowAvailability(); }

    void OnButtonPressed();
    void ShowOffer();
    void ShowAvailability();

    const CoinOffer* item = nullptr;
    Ref<UICoinsScreen> screen;
};

}  // namespace quendale
