#pragma once

#include "engine/ui/label.h"
#include "game/navigation/ui_screen.h"
#include "game/wallet/coins_manager.h"

namespace quendale {

// Shows the balance and pays for a watched video.
class UICoinsScreen final : public UIDefaultScreen {
public:
    Ref<SceneObject> particles;
    Ref<Label> currentCoinsText;
    Ref<SceneObject> container;
    // Carries a `UICoinItem`.
    ObjectTemplate coinVideoTemplate;

    void Show(bool back, bool immediate, Completion callback) override;

    // The coins will fly from `from`.
    void OnItemPressed(const CoinOffer& offer, const Ref<SceneObject>& from);

private:
    void OnEnable() override;
    void OnStarted() override;

    void Setup();
    void OnRewardEarned(const CoinOffer& offer, const Ref<SceneObject>& from);
    Routine ItemPurchased(const CoinOffer* offer, Ref<SceneObject> from);
    void RechargeCoins();
    void UpdateCoinsValue();
};

}  // namespace quendale
