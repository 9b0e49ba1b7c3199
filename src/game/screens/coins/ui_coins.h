#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// The coin counter: shows the balance, acts out each transaction and leads to the coins screen.
class UICoins : public Component {
public:
    Ref<Button> coinsButton;
    Ref<Label> coinsText;
    // "Hidden" takes the badge with the change away; "Subtract" is 1 for a loss.
    Ref<Animator> coinAnimator;
    Ref<Label> coinsDeltaText;
    Ref<SceneObject> coinIconT;
    // Carries a `FlyingCoin`.
    ObjectTemplate coinTemplate;

    // For a counter that appears between a payment and its animation.
    void ShowBalanceBefore(int transactionID);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnButtonPressed();
    void OnCoinsChanged(int transactionID, const Ref<SceneObject>& from);
    Routine ShowTransaction(int transactionID, Ref<SceneObject> from);
    void ShowBadge(int delta);
    void HideBadge();
    void ShowCoins(int coins);
    void ShowBalance();

    RoutineHandle animationRoutine;
};

}  // namespace quendale
