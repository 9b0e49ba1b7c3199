#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "game/navigation/navigation_ids.h"
#include "game/navigation/ui_finish_popup_data.h"
#include "game/play/game_manager.h"

namespace quendale {

// What the finish popup's two buttons do. Either may be empty; cancelling the popup goes back.
struct FinishChoices {
    std::function<void()> next;
    std::function<void()> retry;
};

// A prize that the win earned, celebrated over the solved board before the finish popup.
struct PrizeOverlay {
    OVERLAY overlay = OVERLAY::CAMPAIGN_CHECKPOINT;
    int transactionID = -1;
    int trophyIndex = 0;
    // The trophy's stars less one, as the overlay counts them.
    int stars = 0;
};

// The popup of a won game, shown once the player has seen the solved board.
struct FinishPopup {
    UIFinishPopupData data;
    FinishChoices choices;
    // Comes first and delays the popup until it closes.
    std::optional<PrizeOverlay> prize;
};

// Says that the time ran out and offers another try; cancelling goes back.
struct TimeOutPopup {
    std::function<void()> retry;
    float delay = 0;
};

// Leaves the board for the screen the game was started from.
struct GoBack {
    float delay = 0;
};

// What a mode shows once it has recorded a game's end.
using WhatFollows = std::variant<std::monostate, FinishPopup, TimeOutPopup, GoBack>;

// A mode's way to play a game. Only the watcher that started a game hears its end, once, and nobody hears of
// one that was cancelled or replaced. What follows comes after its delay, unless the player has left the
// finished game or begun another by then, and waits for a player who has only stepped aside, into the
// settings for instance.
class GameWatcher : public Tracked {
public:
    // Records the end of the game and says what follows it.
    using Finished = std::function<WhatFollows(const GameEventArgs&)>;

    // `onFinished` should capture what the game was about: a win that still waits for the rating prompt is
    // reported from inside the next `Start`.
    void Start(std::shared_ptr<QDBoard> board, GAME_MODE mode, Finished onFinished,
               std::shared_ptr<QDMessage> message = {});

private:
    void Conclude(const Finished& onFinished, const GameEventArgs& result);
    void Follow(FinishPopup popup);
    void Follow(TimeOutPopup popup);
    void Follow(GoBack back);
    void Follow(std::monostate /*nothing*/) {}
    // Calls `action` after that many seconds, once the player is at the finished game's board.
    void AfterResult(float seconds, std::function<void()> action);
    void StopListening();

    int finishedGame = -1;
};

}  // namespace quendale
