/*
 * Fills in the amount and message at once, and lets the coins fly from the amount after a short
 * delay.
 */
#include "game/screens/dialogs/ui_reward_coins_pop_up.h"

#include <string>
#include <utility>

#include "kit/essentials/component_ext.h"

namespace quendale {
namespace {

constexpr float kFlightDelay = 0.75f;

}  // namespace

bool UIRewardCoinsPopUp::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    coinsText->SetText(std::to_string(ValueAt<int>(inData, 0)));
    messageText->SetText(ValueAt<std::string>(inData, 2));
    // The input holds the amount at 0, the transaction at 1 and the message at 2.
    payment = PendingPayment(ValueAt(inData, 1, CoinsManager::kNoTransaction));
    ComponentExt::DelayedInvoke(
        *this, [this] { payment.Show(coinsText->Object()); }, kFlightDelay);
    return true;
}

}  // namespace quendale
