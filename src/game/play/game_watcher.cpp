#include "game/play/game_watcher.h"

#include <utility>

#include "kit/essentials/component_ext.h"

namespace quendale {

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
    auto ifStillCurrent = [self = Ref(*this), game = finishedGame, action = std::move(action)] {
        if (self && game == GameManager::Instance().GameNumber()) action();
    };
    ComponentExt::DelayedInvoke(GameManager::Instance(), std::move(ifStillCurrent), seconds);
}

bool GameWatcher::IsResultCurrent() const {
    return finishedGame == GameManager::Instance().GameNumber();
}

void GameWatcher::StopListening() {
    GameManager::OnGameCanceled->Unsubscribe(*this);
    GameManager::OnGameFinish->Unsubscribe(*this);
}

}  // namespace quendale
