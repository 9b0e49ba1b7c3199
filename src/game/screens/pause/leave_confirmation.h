#pragma once

#include "game/navigation/screen_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

// Asks whether to leave the game and lose the words found. The answer "ok" means yes.
inline void AskToLeave(PopupClosed answered) {
    ScreenManager::Instance().Show(POPUPS::MESSAGE_OPTIONS,
                                   {Localized("PAUSE_LEAVE_CONFIRMATION"), Localized("PAUSE_LEAVE_BUTTON"), Localized("PANEL_CANCEL")},
                                   std::move(answered));
}

}  // namespace quendale
