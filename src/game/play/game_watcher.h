#pragma once

#include <functional>
#include <memory>

#include "game/play/game_manager.h"

namespace quendale {

// A mode's way to play a game. Only the watcher that started a game hears its end, once, and nobody hears of
// one that was cancelled or replaced.
class GameWatcher : public Tracked {
public:
    using Finished = std::function<void(const GameEventArgs&)>;

    // `onFinished` should capture what the game was about: a win that still waits for the rating prompt is
    // reported from inside the next `Start`.
    void Start(std::shared_ptr<QDBoard> board, GAME_MODE mode, Finished onFinished,
               std::shared_ptr<QDMessage> message = {});

    // For what follows a result, such as the finish popup: calls `action` after that many seconds, unless the
    // player has left the finished game or another one has begun by then. It waits for a player who has only
    // stepped aside, into the settings for instance.
    void AfterResult(float seconds, std::function<void()> action);

private:
    void StopListening();

    int finishedGame = -1;
};

}  // namespace quendale
