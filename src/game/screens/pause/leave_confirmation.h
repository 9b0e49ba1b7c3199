#pragma once

#include <utility>

#include "game/screens/dialogs/confirmation.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

// Asks whether to leave the game and lose the words found. The answer "ok" means yes.
inline void AskToLeave(PopupClosed answered) {
    Ask(Localized("PAUSE_LEAVE_CONFIRMATION"), "PAUSE_LEAVE_BUTTON", std::move(answered),
        Agreeing::ThrowsAway);
}

}  // namespace quendale
