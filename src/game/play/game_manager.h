#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "game/config/firebase_macros.h"
#include "game/config/game_mode.h"
#include "game/play/game_clock.h"
#include "game/puzzle/qd_board.h"
#include "game/puzzle/qd_message.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"

namespace quendale {

class Button;
class CharacterGrid;
class Label;
class WordList;

// How a game ended.
struct GameEventArgs {
    // In seconds: the time played after a win, the whole limit after a time-out.
    float time = -1;
    std::string boardID;
    bool success = true;
};

// The hints used in one game.
struct GameInfoRecord {
    int hintLetter = 0;
    int hintBomb = 0;
    int hintFan = 0;

    void Reset() { *this = {}; }
};

// What a game asks of the floors above it. Any of them may be left empty.
struct GameRules {
    std::function<bool()> campaignUsesTimer;
    std::function<bool()> shouldShowInterstitial;
    std::function<void()> checkForPushPermissions;
    std::function<bool()> shouldShowAppRater;
    std::function<void(std::function<void()> closed)> showAppRater;
};

// Runs the game being played, from the generation of its board to a win, a time-out or a cancel. The game
// pauses by itself whenever something covers the board, and resumes when the player is back at it.
// Modes start their games through a `GameWatcher`.
class GameManager final : public Singleton<GameManager>, public ISaveable {
public:
    using GAME_MODE = quendale::GAME_MODE;
    enum class GAME_STATE { NONE, GENERATING_BOARD, BOARD_ACTIVE, PLAYING, PAUSED, FINISHED };
    // Reasons to stay paused although nothing covers the board.
    enum class Hold { Leaving, Offer };

    // A new board lies on the grid; the game starts a moment later.
    static inline WorldLocal<Event<>> OnBoardReady;
    static inline WorldLocal<Event<>> OnGameStarted;
    static inline WorldLocal<Event<>> OnGamePaused;
    static inline WorldLocal<Event<>> OnGameResume;
    static inline WorldLocal<Event<>> OnGameRestart;
    static inline WorldLocal<Event<const GameEventArgs&>> OnGameFinish;
    static inline WorldLocal<Event<>> OnGameCanceled;
    static inline WorldLocal<Event<>> OnWordFound;

    Ref<CharacterGrid> characterGrid;
    Ref<WordList> wordList;
    GameRules rules;
    // Optional, and hidden at the start.
    Ref<SceneObject> loadingIndicator;
    // Optional: a button with an image that toggles a read-out of the mode and the state.
    Ref<Button> debugButton;
    Ref<Label> debugText;

    // A game in progress does not outlast the run: the record is empty, and the manager does not register it.
    std::string SaveId() const override { return "game_manager"; }
    Json Save() const override { return Json::object(); }

    // Cancels a game that is still in progress.
    void SetupGame(std::shared_ptr<QDBoard> description, GAME_MODE mode,
                   std::shared_ptr<QDMessage> message = {});
    // The same game on a new layout. Whoever waits for its end goes on waiting.
    void RestartGame();
    void PauseGame();
    // Does nothing while the board is covered or held.
    void ResumeGame();
    void CancelGame();
    // A hold ends with its game at the latest.
    void SetHold(Hold hold, bool on);

    // The unfound word that these letters spell in either direction, which is then found.
    std::optional<std::string> OnWordSelected(std::string_view letters);
    // Whether a word selected now is compared: while the game is played, in the second before its clock runs
    // as well, since that grace is the player's look at the board and not a pause.
    bool TakesWords() const { return ActiveGameState() == GAME_STATE::PLAYING; }
    void RefreshFoundWords();
    // "letter", "bomb" or "fan". Does nothing unless a board is being played.
    void Hint(std::string_view type);

    GAME_MODE ActiveGameMode() const { return mode; }
    GAME_STATE ActiveGameState() const;
    // Being generated, opening, running or paused.
    bool IsGameInProgress() const {
        return ActiveGameState() != GAME_STATE::NONE && ActiveGameState() != GAME_STATE::FINISHED;
    }
    // Changes whenever a game is set up or cancelled, so that what was put off can tell it comes too late.
    int GameNumber() const { return gameNumber; }

    bool HasBoard() const { return currentQDBoard != nullptr; }
    int GetTotalWords() const;
    int GetFoundWords() const;
    std::string GetCategoryName() const;
    std::string GetCurrentBoardDificulty() const;
    FirebaseMacros::GAME_DIFFICULTY Difficulty() const;
    GAME_MODE GetCurrentGameMode() const { return mode; }
    const std::shared_ptr<QDMessage>& GetCurrentMessage() const { return currentMessage; }
    const GameInfoRecord& GetCurrentGameRecord() const { return currentGameRecord; }
    // The largest grid intensity.
    int GetGridColors() const;

    bool GameHasTimer() const { return clock.IsTimed(); }
    bool IsTimeRunning() const { return clock.IsRunning(); }
    // The time left of a timed game, otherwise the time played.
    float GetTimeLeft() const { return clock.Shown(); }
    float GetPlayedTime() const { return clock.Played(); }
    // The whole seconds of `GetTimeLeft`, in milliseconds.
    int GetTimeRecord() const { return static_cast<int>(GetTimeLeft()) * 1000; }

private:
    // The life of a game, each stage within one `GAME_STATE`. Only `Enter` moves from one to the next.
    enum class Stage {
        Idle,
        Generating,
        // The board is laid out, and the game starts a moment later.
        Opening,
        // Played, but the clock waits out the player's look at the board: at the start of a timed game, and
        // after each resume.
        Looking,
        Running,
        Paused,
        // Won, but not announced before the rating prompt is done with.
        Won,
        // Won and announced, lost or cancelled.
        Over,
    };

    // What keeps the board covered besides the screens and popups.
    struct Covers {
        std::set<Hold> holds;
        // The prompt outlasts its game when a pushed message replaces that.
        bool ratingPrompt = false;
        bool unfocused = false;
        bool background = false;

        bool Any() const { return !holds.empty() || ratingPrompt || unfocused || background; }
    };

    void OnCreateInstance() override;
    void OnFixedStep() override;
    void OnLateFrame() override { UpdateDebug(); }
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    void InitDebug() const;
    void UpdateDebug() const;

    void Enter(Stage next);
    void Generate();
    void InitializeGame();
    void ShowBoard();
    void GiveUp();
    void StartGame();
    Routine After(double seconds, std::function<void()> step);
    void Schedule(double seconds, std::function<void()> step);

    void SetupTimedModes();
    void SetupTimer();
    void StartTime() { clock.Run(); }
    void SoundTics();

    bool IsBoardCovered() const;
    void FollowCover();

    // The end of a game, in game_end.cpp.
    void GameFinished();
    void ShowRatingPrompt();
    void AnnounceWin();
    void GameTimesUp();

    void LogStatus(FirebaseMacros::GAME_STATUS status, double time = -1) const;

    std::shared_ptr<QDBoard> currentQDBoard;
    std::shared_ptr<Board> currentBoard;
    std::shared_ptr<QDMessage> currentMessage;
    GameInfoRecord currentGameRecord;
    GAME_MODE mode = GAME_MODE::NONE;
    Stage stage = Stage::Idle;
    int gameNumber = 0;

    std::vector<GAME_MODE> timedModes;
    GameClock clock;
    // What the stage waits for: the opening, the start of the clock or the rating prompt.
    RoutineHandle nextStep;
    Covers covers;
};

}  // namespace quendale
