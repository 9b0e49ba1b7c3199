/*
 * Shows the coin balance and acts out transactions as the wallet announces them. `OnCoinsChanged`
 * starts `ShowTransaction`, which flies a coin if it has a starting point, changes the figure,
 * shows the badge and at last returns to the true balance. One animation runs at a time, and a new
 * announcement cuts the old one off. A disabled counter hears nothing, so it reads the balance
 * again when enabled.
 */
#include "game/screens/coins/ui_coins.h"

#include <string>

#include "game/config/macros.h"
#include "game/navigation/screen_manager.h"
#include "game/screens/coins/flying_coin.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

constexpr float kBadgeTime = 1.5f;
constexpr float kBadgeExitTime = 0.3f;
// Other payments may be waiting for their own animation, so the true balance is held back this long.
constexpr float kCatchUpDelay = 5;

}  // namespace

void UICoins::ShowBalanceBefore(int transactionID) {
    // Negative ids stand for no transaction, and leave the figure as it is.
    if (transactionID >= 0) ShowCoins(CoinsManager::Instance().GetTransactionStartCoins(transactionID));
}

void UICoins::OnEnable() {
    CoinsManager::OnValueChanged->Subscribe(*this, &UICoins::OnCoinsChanged);
    HideBadge();
    ShowBalance();
}

void UICoins::OnStart() {
    coinsButton->OnClicked.Subscribe(*this, &UICoins::OnButtonPressed);
}

void UICoins::OnDisable() {
    CoinsManager::OnValueChanged->Unsubscribe(*this);
}

void UICoins::OnButtonPressed() {
    ScreenManager::Instance().Show(SCREENS::COINS);
}

void UICoins::OnCoinsChanged(int transactionID, const Ref<SceneObject>& from) {
    // The animation cut off here may not have reached its figure. If +50 on 100 is stopped in
    // flight, the text still says 100; the next transaction starts from 150, so that is shown
    // first.
    if (animationRoutine.Running()) {
        animationRoutine.Stop();
        ShowBalanceBefore(transactionID);
        HideBadge();
    }
    if (transactionID == CoinsManager::kShowBalance) ShowBalance();
    if (transactionID >= 0) animationRoutine = StartRoutine(ShowTransaction(transactionID, from));
}

Routine UICoins::ShowTransaction(int transactionID, Ref<SceneObject> from) {
    const int delta = CoinsManager::Instance().GetTransactionDelta(transactionID);
    // No change means no coin and no badge.
    if (delta == 0) {
        ShowBalance();
    } else {
        if (from) {
            // The wait below ends when the coin lands, or when it no longer exists.
            const Ref<FlyingCoin> coin = FlyingCoin::Launch(coinTemplate, *from, *coinIconT);
            while (coin && !coin->HasLanded()) co_await NextFrame();
        }
        // This is the total after this very transaction. The current balance might already include
        // payments that have not been acted out.
        ShowCoins(CoinsManager::Instance().GetTransactionTotal(transactionID));
        ShowBadge(delta);
        co_await Seconds(kBadgeTime);
        HideBadge();
        co_await Seconds(kBadgeExitTime);
    }
    co_await Seconds(kCatchUpDelay);
    ShowBalance();
}

void UICoins::ShowBadge(int delta) {
    // The format puts a sign on gains too: 50 becomes "+50" and -20 stays "-20".
    coinsDeltaText->SetText(fmt::format("{:+}", delta));
    coinAnimator->SetFloat(Macros::ANIMATION_SUBTRACT, delta < 0 ? 1 : 0);
    coinAnimator->SetBool(Macros::ANIMATION_HIDDEN, false);
}

void UICoins::HideBadge() {
    coinAnimator->SetBool(Macros::ANIMATION_HIDDEN, true);
}

void UICoins::ShowCoins(int coins) {
    coinsText->SetText(std::to_string(coins));
}

void UICoins::ShowBalance() {
    ShowCoins(CoinsManager::Instance().GetAvailableCoins());
}

}  // namespace quendale
