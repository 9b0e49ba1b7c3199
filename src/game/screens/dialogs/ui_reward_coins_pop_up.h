#pragma once

#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"
#include "game/screens/coins/pending_payment.h"

namespace quendale {

// Announces coins that were already paid, and sends them flying to the counter.
class UIRewardCoinsPopUp final : public UIPopUp {
public:
    Ref<Label> messageText;
    Ref<Label> coinsText;
    Ref<Button> button;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    void OnStarted() override { CloseOn(*button, Macros::ACTION_OK); }
    void OnDisable() override { payment.Show(); }

    PendingPayment payment;
};

}  // namespace quendale
