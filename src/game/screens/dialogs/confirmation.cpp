/*
 * Opens the two-button message popup with a question and passes the answer on. Confirm wraps its
 * action in a callback and goes through Ask, so both share one set of popup arguments.
 */
#include "game/screens/dialogs/confirmation.h"

#include <utility>

#include "game/navigation/screen_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

void Ask(std::string question, std::string_view agreeKey, PopupClosed answered, Agreeing agreeing) {
    constexpr bool kBackgroundExit = true;
    ScreenManager::Instance().Show(POPUPS::MESSAGE_OPTIONS,
                                   {std::move(question), Localized(agreeKey), Localized("PANEL_CANCEL"),
                                    kBackgroundExit, agreeing == Agreeing::ThrowsAway},
                                   std::move(answered));
}

void Confirm(std::string question, std::string_view agreeKey, std::function<void()> agreed,
             Agreeing agreeing) {
    Ask(
        std::move(question), agreeKey,
        [agreed = std::move(agreed)](bool, const PopupOutput& outData) {
            // Any other outcome, such as Cancel, is dropped without telling the caller.
            if (ActionWord(outData) == Macros::ACTION_OK) agreed();
        },
        agreeing);
}

}  // namespace quendale
