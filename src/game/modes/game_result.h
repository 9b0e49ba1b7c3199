#pragma once

#include <functional>
#include <string>

#include "game/navigation/ui_finish_popup_data.h"
#include "game/play/game_watcher.h"

namespace quendale {

// What the modes do alike when a game is over. A popup that comes due after the player has left that game, or
// has begun another, stays away. Cancelling either popup goes back.

// How long the player sees the solved board.
inline constexpr float kFinishPopupDelay = 2.5f;

// Rounded, for the statistics.
int WholeMilliseconds(float seconds);
// "01:07", from that same rounded time.
std::string ReadableTime(float seconds);

// What the finish popup's two buttons do. Either may be empty.
struct FinishChoices {
    std::function<void()> next;
    std::function<void()> retry;
};

void ShowFinishPopup(GameWatcher& game, UIFinishPopupData data, FinishChoices choices,
                     float delay = kFinishPopupDelay);
// Says that the time ran out and offers another try.
void ShowTimeOutPopup(GameWatcher& game, std::function<void()> retry, float delay = 0);

}  // namespace quendale
