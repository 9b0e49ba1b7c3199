/*
 * Shows the popups that end a game and turns the player's answer into an action. Each popup is
 * handed to the game watcher with a delay, and its answer arrives later as an action word, so the
 * callbacks own their data and functions instead of referring to the caller's.
 */
#include "game/modes/game_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/config/macros.h"
#include "game/navigation/screen_manager.h"
#include "game/navigation/time_text.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

int WholeMilliseconds(float seconds) {
    constexpr double kMost = std::numeric_limits<int>::max();
    // Limited before the cast, as converting a double beyond the range of int is undefined. Zero,
    // negative times and NaN all give 0.
    return seconds > 0 ? static_cast<int>(std::min(std::round(seconds * kMillisecondsPerSecond), kMost)) : 0;
}

std::string ReadableTime(float seconds) {
    return MinutesAndSeconds(WholeMilliseconds(seconds) / kMillisecondsPerSecond);
}

void ShowFinishPopup(GameWatcher& game, UIFinishPopupData data, FinishChoices choices, float delay) {
    const PopupClosed answered = [choices = std::move(choices)](bool, const PopupOutput& outData) {
        const std::string_view word = ActionWord(outData);
        // An empty choice is passed over, so its button starts nothing here.
        if (word == Macros::ACTION_NEXT && choices.next) choices.next();
        if (word == Macros::ACTION_RETRY && choices.retry) choices.retry();
        if (word == Macros::ACTION_CANCEL) ScreenManager::Instance().Back();
    };
    game.AfterResult(delay, [data = std::move(data), answered] {
        ScreenManager::Instance().Show(POPUPS::FINISH, {data}, answered);
    });
}

void ShowTimeOutPopup(GameWatcher& game, std::function<void()> retry, float delay) {
    auto answered = [retry = std::move(retry)](bool, const PopupOutput& outData) {
        // Called without a test, so the caller must pass a function that is not empty; an empty
        // one would throw.
        if (ActionWord(outData) == Macros::ACTION_OK) retry();
        if (ActionWord(outData) == Macros::ACTION_CANCEL) ScreenManager::Instance().Back();
    };
    game.AfterResult(delay, [answered = std::move(answered)] {
        ScreenManager::Instance().Show(
            POPUPS::MESSAGE_OPTIONS,
            {Localized("END_FAILED_MESSAGE"), Localized("END_RETRY"), Localized("PANEL_CANCEL"), false},
            answered);
    });
}

}  // namespace quendale
