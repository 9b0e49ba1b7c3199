/*
 * Turns the end of a game into one callback and ties what follows to that game's number. Start
 * subscribes to the finish and cancel events, and whichever comes first removes both
 * subscriptions.
 */
#include "game/play/game_watcher.h"

#include <utility>

#include "game/navigation/screen_manager.h"

namespace quendale {
namespace {

Routine FollowUp(Ref<GameWatcher> watcher, int game, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    // Checked again after each frame spent on another screen. If game 7 finished and the next
    // set-up raises the number to 8, or the watcher is gone, the routine ends without calling the
    // action.
    while (watcher && game == GameManager::Instance().GameNumber()) {
        if (ScreenManager::Instance().GetCurrentScreen() == SCREENS::GAME) co_return action();
        co_await NextFrame();
    }
}

}  // namespace

void GameWatcher::Start(std::shared_ptr<QDBoard> board, GAME_MODE mode, Finished onFinished,
                        std::shared_ptr<QDMessage> message) {
    // First, so that the end of the game it replaces is not taken for its own.
    GameManager::Instance().SetupGame(std::move(board), mode, std::move(message));

    GameManager::OnGameCanceled->Subscribe(*this, &GameWatcher::StopListening);
    GameManager::OnGameFinish->Subscribe(
        *this, [this, onFinished = std::move(onFinished)](const GameEventArgs& result) {
            StopListening();
            finishedGame = GameManager::Instance().GameNumber();
            onFinished(result);
        });
}

void GameWatcher::AfterResult(float seconds, std::function<void()> action) {
    GameManager::Instance().StartRoutine(FollowUp(*this, finishedGame, seconds, std::move(action)));
}

void GameWatcher::StopListening() {
    GameManager::OnGameCanceled->Unsubscribe(*this);
    GameManager::OnGameFinish->Unsubscribe(*this);
}

}  // namespace quendale
