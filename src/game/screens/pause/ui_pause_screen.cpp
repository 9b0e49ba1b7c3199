/*
 * Runs the pause popup. Continue closes it as cancelled and restart closes it with its word, while
 * the two exits go through Leave, which asks first if found words would be lost. Show keeps a copy
 * of the callback, so that the confirmation can answer the popup's caller directly.
 */
#include "game/screens/pause/ui_pause_screen.h"

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/play/game_manager.h"
#include "game/screens/pause/leave_confirmation.h"

namespace quendale {
namespace {

std::string ScreenNameOf(GAME_MODE mode) {
    switch (mode) {
        case GAME_MODE::CAMPAIGN:
        case GAME_MODE::CAMPAIGN_BONUS: return Localized("PAUSE_MAP");
        case GAME_MODE::CLASSIC: return Localized("CLASSIC");
        case GAME_MODE::MESSAGE: return Localized("MESSAGE");
        case GAME_MODE::DAILY: return Localized("DAILY");
        case GAME_MODE::NONE: break;
    }
    return "";
}

}  // namespace

void UIPauseScreen::OnCreate() {
    continueButton->OnClicked.Subscribe(*this,
                                        [] { ScreenManager::Instance().ClosePopup({.canceled = true}); });
    CloseOn(*restartButton, kRestart);
    backButton->OnClicked.Subscribe(*this, [this] { Leave(kMenu); });
    initButton->OnClicked.Subscribe(*this, [this] { Leave(kMain); });
}

bool UIPauseScreen::Show(const PopupInput& inData, PopupClosed popupClosed) {
    // Copied before the move below, which may leave `popupClosed` empty.
    completion = popupClosed;
    UIPopUp::Show(inData, std::move(popupClosed));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::GAME_PAUSE);
    backButtonText->SetText(ScreenNameOf(GameManager::Instance().GetCurrentGameMode()));
    return true;
}

void UIPauseScreen::Leave(const std::string& word) {
    if (GameManager::Instance().GetFoundWords() == 0)
        return ScreenManager::Instance().ClosePopup({.outData = {word}});
    // Captures a copy of the callback and not `this`, so the answer does not depend on this popup.
    // "ok" passes on `word`, cancelling stays cancelled, and another answer resumes.
    AskToLeave([word, completion = completion](bool cancelled, const PopupOutput& answer) {
        if (!completion) return;
        if (cancelled) return completion(true, {});
        completion(false, {ActionWord(answer) == Macros::ACTION_OK ? word : kResume});
    });
}

}  // namespace quendale
