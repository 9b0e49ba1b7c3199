/*
 * Logs each visit to the message menu and leads its three buttons to the composer and the two
 * lists through the ScreenManager.
 */
#include "game/screens/messages/ui_message_screen.h"

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/navigation/screen_manager.h"

namespace quendale {

void UIMessageScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::SECRET_MESSAGE);
}

void UIMessageScreen::OnStarted() {
    const auto leadTo = [this](Button& button, SCREENS screen) {
        // `screen` is copied into the handler, as the parameter is gone by the time of a click.
        button.OnClicked.Subscribe(*this, [screen] { ScreenManager::Instance().Show(screen); });
    };
    leadTo(*createButton, SCREENS::MESSAGE_CREATE);
    leadTo(*receivedButton, SCREENS::MESSAGE_RECEIVED);
    leadTo(*draftsButton, SCREENS::MESSAGE_DRAFTS);
}

}  // namespace quendale
