// The end of a game, read from top to bottom: the game manager's share, from the last word or the time-out
// to the announcement, and then the watcher's, from the announcement to what the player does next. The mode
// that started the game comes in once, in between, to record the result and pay for it.

#include <tuple>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/macros.h"
#include "game/config/sound_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_watcher.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

using FirebaseMacros::GAME_STATUS;

// The rating prompt comes this long after the win, over the solved board.
constexpr double kAppRaterDelay = 1;
// How long the player sees the solved board before the finish popup, or before a prize.
constexpr float kFinishPopupDelay = 2.5f;
constexpr float kPrizeDelay = 2;
// From the prize's close to the finish popup.
constexpr float kFinishAfterPrizeDelay = 0.25f;

// Waits out the delay, and then for the player to be back at the board of the game that ended.
Routine FollowUp(Ref<GameWatcher> watcher, int game, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    while (watcher && game == GameManager::Instance().GameNumber()) {
        if (ScreenManager::Instance().GetCurrentScreen() == SCREENS::GAME) co_return action();
        co_await NextFrame();
    }
}

}  // namespace

// The last word is found: the stage `Won` stops the clock and the win is logged, to be announced at once or
// after the rating prompt.
void GameManager::GameFinished() {
    SoundManager::Instance().Play(SOUND_ID::LEVEL_COMPLETED);
    Enter(Stage::Won);
    LogStatus(GAME_STATUS::WON, GetPlayedTime());
    GameAnalytics().LogGameWon(mode, Difficulty(), GetPlayedTime());
    if (rules.checkForPushPermissions) rules.checkForPushPermissions();

    const bool promptDue = rules.showAppRater && rules.shouldShowAppRater && rules.shouldShowAppRater();
    if (!promptDue) return Enter(Stage::Over);
    Schedule(kAppRaterDelay, [this] { ShowRatingPrompt(); });
}

// The prompt covers the board, so a game that replaces this one waits behind it.
void GameManager::ShowRatingPrompt() {
    console::Info("Going to Show AppRater");
    covers.ratingPrompt = true;
    rules.showAppRater([self = Ref(*this)] {
        console::Info("AppRater SHOWNED");
        if (!self) return;
        self->covers.ratingPrompt = false;
        if (self->stage == Stage::Won) self->Enter(Stage::Over);
        self->FollowCover();
    });
}

// The one place a win is announced, as `Enter` goes from `Won` to `Over`: at once from `GameFinished`, when
// the rating prompt closes, or, should the game be replaced (`SetupGame`) or left (`CancelGame`) while the
// prompt is still due or open, just before that, so that the win is recorded and paid all the same.
void GameManager::AnnounceWin() {
    OnGameFinish->Raise({.time = GetPlayedTime(), .boardID = currentQDBoard->ID, .success = true});
}

// The time is up: the game is over and announced as lost at once.
void GameManager::GameTimesUp() {
    SoundManager::Instance().Play(SOUND_ID::LEVEL_FAILED);
    Enter(Stage::Over);
    // Read first, because a listener may start the next game.
    const auto [lostMode, difficulty, played] = std::tuple(mode, Difficulty(), GetPlayedTime());
    OnGameFinish->Raise({.time = clock.Limit(), .boardID = currentQDBoard->ID, .success = false});
    GameAnalytics().LogGameStatus(lostMode, GAME_STATUS::LOST, difficulty, -1);
    GameAnalytics().LogGameLost(lostMode, difficulty, played);
}

void GameWatcher::Start(std::shared_ptr<QDBoard> board, GAME_MODE mode, Finished onFinished,
                        std::shared_ptr<QDMessage> message) {
    // First, so that the end of the game it replaces is not taken for its own.
    GameManager::Instance().SetupGame(std::move(board), mode, std::move(message));

    GameManager::OnGameCanceled->Subscribe(*this, &GameWatcher::StopListening);
    GameManager::OnGameFinish->Subscribe(
        *this, [this, onFinished = std::move(onFinished)](const GameEventArgs& result) {
            Conclude(onFinished, result);
        });
}

// The announcement reaches the watcher that started the game, and no other: the mode records the result
// and pays for it at once, whatever becomes of the popups, and says what follows.
void GameWatcher::Conclude(const Finished& onFinished, const GameEventArgs& result) {
    StopListening();
    finishedGame = GameManager::Instance().GameNumber();
    std::visit([this](auto follows) { Follow(std::move(follows)); }, onFinished(result));
}

// The solved board stays in view; a prize is celebrated over it; then the popup offers the next game or
// another try.
void GameWatcher::Follow(FinishPopup popup) {
    const PopupClosed answered = [choices = std::move(popup.choices)](bool, const PopupOutput& outData) {
        const std::string_view word = ActionWord(outData);
        if (word == Macros::ACTION_NEXT && choices.next) choices.next();
        if (word == Macros::ACTION_RETRY && choices.retry) choices.retry();
        if (word == Macros::ACTION_CANCEL) ScreenManager::Instance().Back();
    };
    auto show = [data = std::move(popup.data), answered] {
        ScreenManager::Instance().Show(POPUPS::FINISH, {data}, answered);
    };
    if (!popup.prize) return AfterResult(kFinishPopupDelay, std::move(show));

    AfterResult(kPrizeDelay, [this, prize = *popup.prize, show = std::move(show)] {
        ScreenManager::Instance().ShowOverlay(
            prize.transactionID, prize.overlay,
            [self = Ref(*this), show] {
                if (self) self->AfterResult(kFinishAfterPrizeDelay, show);
            },
            prize.trophyIndex, prize.stars);
    });
}

void GameWatcher::Follow(TimeOutPopup popup) {
    auto answered = [retry = std::move(popup.retry)](bool, const PopupOutput& outData) {
        if (ActionWord(outData) == Macros::ACTION_OK) retry();
        if (ActionWord(outData) == Macros::ACTION_CANCEL) ScreenManager::Instance().Back();
    };
    AfterResult(popup.delay, [answered = std::move(answered)] {
        ScreenManager::Instance().Show(
            POPUPS::MESSAGE_OPTIONS,
            {Localized("END_FAILED_MESSAGE"), Localized("END_RETRY"), Localized("PANEL_CANCEL"), false},
            answered);
    });
}

void GameWatcher::Follow(GoBack back) {
    AfterResult(back.delay, [] { ScreenManager::Instance().Back(); });
}

void GameWatcher::AfterResult(float seconds, std::function<void()> action) {
    GameManager::Instance().StartRoutine(FollowUp(*this, finishedGame, seconds, std::move(action)));
}

void GameWatcher::StopListening() {
    GameManager::OnGameCanceled->Unsubscribe(*this);
    GameManager::OnGameFinish->Unsubscribe(*this);
}

}  // namespace quendale
