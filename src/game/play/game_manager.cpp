/*
 * Drives one game at a time through a chain of stages. SetupGame or RestartGame enters Generating,
 * the board's callback leads on to Opening, and delayed steps, covers and found words move the
 * game from there. Stage changes go through Enter, which also drops the pending delayed step, so
 * an outdated one cannot fire. Whatever covers or uncovers the board ends in FollowCover, which
 * looks at the present state instead of counting calls. gameNumber tells a board that arrives late
 * from the current one.
 */
#include "game/play/game_manager.h"

#include <algorithm>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/settings_manager.h"
#include "game/config/sound_manager.h"
#include "game/navigation/debug_readout.h"
#include "game/navigation/screen_manager.h"
#include "game/play/character_grid.h"
#include "game/play/hints.h"
#include "game/play/word_list.h"
#include "kit/ads/ads_manager.h"
#include "kit/ads/screen_cover.h"
#include "kit/localization/localization_manager.h"
#include "platform/enum_name.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

using FirebaseMacros::GAME_STATUS;

constexpr double kOpeningTime = 0.5;
// The player's moment to look at the board before the clock runs.
constexpr double kGraceTime = 1;

// Calling an empty std::function throws, so a rule that was left empty counts as no.
bool Asks(const std::function<bool()>& rule) {
    return rule && rule();
}

}  // namespace

void GameManager::OnCreateInstance() {
    if (characterGrid) characterGrid->Initialize();
    if (wordList) wordList->Initialize();
    if (loadingIndicator) loadingIndicator->SetActive(false);
    SaveManager::LoadSave(*this);
    clock.Reset(0);
    ScreenManager::OnCoverChanged->Subscribe(*this, &GameManager::FollowCover);
    ScreenCover::OnChanged->Subscribe(*this, [this] { FollowCover(); });
    InitDebug();
}

void GameManager::InitDebug() const {
    if (debugButton && debugText) ToggleOnClick(*debugButton, *debugText);
}

void GameManager::UpdateDebug() const {
    if (debugText) debugText->SetText(fmt::format("{}\n{}", EnumName(mode), EnumName(ActiveGameState())));
}

GameManager::GAME_STATE GameManager::ActiveGameState() const {
    switch (stage) {
        case Stage::Idle: return GAME_STATE::NONE;
        case Stage::Generating: return GAME_STATE::GENERATING_BOARD;
        case Stage::Opening: return GAME_STATE::BOARD_ACTIVE;
        case Stage::Looking:
        case Stage::Running: return GAME_STATE::PLAYING;
        case Stage::Paused: return GAME_STATE::PAUSED;
        case Stage::Won:
        case Stage::Over: return GAME_STATE::FINISHED;
    }
    return GAME_STATE::NONE;
}

// Every change of stage, and what the new one waits for. Nothing that the last stage waited for happens
// after.
void GameManager::Enter(Stage next) {
    nextStep.Stop();
    const Stage left = std::exchange(stage, next);
    switch (next) {
        case Stage::Idle: break;
        case Stage::Generating:
            clock.Pause();
            // Holds belong to one game, a restart included. The focus, background and prompt flags
            // stay, for they do not end with it.
            covers.holds.clear();
            return Generate();
        case Stage::Opening: return Schedule(kOpeningTime, [this] { StartGame(); });
        case Stage::Looking: return Schedule(kGraceTime, [this] { Enter(Stage::Running); });
        case Stage::Running: return StartTime();
        case Stage::Paused:
        case Stage::Won: return clock.Pause();
        case Stage::Over:
            clock.Pause();
            // Whether the win waited for the rating prompt, or its game was replaced or left first.
            if (left == Stage::Won) AnnounceWin();
            return;
    }
}

void GameManager::SetupGame(std::shared_ptr<QDBoard> description, GAME_MODE gameMode,
                            std::shared_ptr<QDMessage> message) {
    // The game it replaces ends first, for the mode and the statistics still see that game.
    if (IsGameInProgress()) CancelGame();
    // A won game counts as finished, so the check above passes it by. Entering Over here announces
    // the win while its board and mode are still in place.
    if (stage == Stage::Won) Enter(Stage::Over);
    currentQDBoard = std::move(description);
    mode = gameMode;
    currentMessage = std::move(message);
    Enter(Stage::Generating);
}

// No cancel event is raised, but Generate still takes a new number, so a board on its way for the
// earlier layout is ignored.
void GameManager::RestartGame() {
    if (!IsGameInProgress()) return;
    Enter(Stage::Generating);
    LogStatus(GAME_STATUS::RESTARTED);
}

void GameManager::Generate() {
    // The number is captured by value. If game 4 is cancelled while its board is being generated,
    // gameNumber becomes 5 and the callback carrying 4 returns without touching anything.
    currentQDBoard->GenerateBoard([self = Ref(*this), number = ++gameNumber](bool generated) {
        if (!self || self->gameNumber != number) return;
        generated ? self->InitializeGame() : self->GiveUp();
    });
    if (mode != GAME_MODE::DAILY && Asks(rules.shouldShowInterstitial) && AdsManager::Instance()) {
        AdsManager::Instance()->ShowInterstitial();
    }
}

void GameManager::InitializeGame() {
    currentBoard = currentQDBoard->GetBoard();
    currentBoard->ProcessBoard();
    currentGameRecord.Reset();
    // StartGame asks the clock whether the game is timed, so the limit must be set before the
    // opening ends.
    SetupTimer();
    Enter(Stage::Opening);

    ScreenManager::Instance().Show(SCREENS::GAME);
    ShowBoard();
    OnBoardReady->Raise();
}

void GameManager::ShowBoard() {
    characterGrid->Setup(currentBoard);
    wordList->Setup(*currentQDBoard, mode == GAME_MODE::MESSAGE ? currentMessage : nullptr);
    for (const std::string& word : currentBoard->foundWords) characterGrid->SetWordFound(word);
    for (const char32_t letter : currentBoard->letterHintsUsed) characterGrid->ShowLetterHint(letter);
    RefreshFoundWords();
}

// There is no board to play, so the player must not be left in front of the last one.
void GameManager::GiveUp() {
    CancelGame();
    auto& screens = ScreenManager::Instance();
    if (screens.GetCurrentScreen() == SCREENS::GAME) screens.BackToMenu();
}

void GameManager::StartGame() {
    Enter(GameHasTimer() ? Stage::Looking : Stage::Running);
    OnGameStarted->Raise();
    LogStatus(GAME_STATUS::STARTED);
    // A cover that came up during the opening paused nothing, since the game was not yet being
    // played; this catches up with it.
    FollowCover();
}

void GameManager::PauseGame() {
    // Looking counts as playing too. Entering Paused from there drops the step that would
    // otherwise start the clock under the cover.
    if (ActiveGameState() != GAME_STATE::PLAYING) return;
    Enter(Stage::Paused);
    OnGamePaused->Raise();
    LogStatus(GAME_STATUS::PAUSED);
}

void GameManager::ResumeGame() {
    if (stage != Stage::Paused || IsBoardCovered()) return;
    // Untimed games take this way as well, so their clock also waits for kGraceTime before it runs
    // on.
    Enter(Stage::Looking);
    OnGameResume->Raise();
    LogStatus(GAME_STATUS::RESUMED);
}

// A win that still waits for the rating prompt is announced, and stays a win.
void GameManager::CancelGame() {
    Enter(Stage::Over);
    ++gameNumber;
    OnGameCanceled->Raise();
    LogStatus(GAME_STATUS::CANCELED);
}

void GameManager::Schedule(double seconds, std::function<void()> step) {
    nextStep = StartRoutine(After(seconds, std::move(step)));
}

// Both parameters are taken by value because the coroutine keeps its own copies across the wait;
// references would dangle once Schedule had returned.
Routine GameManager::After(double seconds, std::function<void()> step) {
    co_await Seconds(seconds);
    step();
}

void GameManager::SetHold(Hold hold, bool on) {
    if (on) {
        covers.holds.insert(hold);
    } else {
        covers.holds.erase(hold);
    }
    FollowCover();
}

void GameManager::OnFocus(bool focused) {
    covers.unfocused = !focused;
    FollowCover();
}

void GameManager::OnPause(bool paused) {
    covers.background = paused;
    FollowCover();
}

bool GameManager::IsBoardCovered() const {
    return covers.Any() || ScreenCover::IsCovered() || !ScreenManager::Instance().IsUncovered(SCREENS::GAME);
}

// During Generating and Opening neither call has an effect, as one needs a game being played and
// the other a paused one.
void GameManager::FollowCover() {
    if (!IsGameInProgress()) return;
    IsBoardCovered() ? PauseGame() : ResumeGame();
}

void GameManager::SetupTimedModes() {
    timedModes = {GAME_MODE::CAMPAIGN_BONUS, GAME_MODE::DAILY};
    if (Asks(rules.campaignUsesTimer)) timedModes.push_back(GAME_MODE::CAMPAIGN);
}

// Settled once for each board, so that a change of the remote values cannot alter a game in progress.
void GameManager::SetupTimer() {
    SetupTimedModes();
    clock.Reset(std::ranges::count(timedModes, mode) > 0 ? currentQDBoard->Time : 0);
}

void GameManager::SoundTics() {
    if (clock.TakeTick()) SoundManager::Instance().Play(SOUND_ID::POP);
}

void GameManager::OnFixedStep() {
    // Ticks and the time-out wait for Running, so neither can happen during the grace time or a
    // pause.
    if (stage != Stage::Running) return;
    SoundTics();
    if (clock.IsUp()) GameTimesUp();
}

std::optional<std::string> GameManager::OnWordSelected(std::string_view letters) {
    if (!TakesWords()) return std::nullopt;
    // Selecting TAC over the word CAT gives CAT when reversed and so matches. A word already found
    // is passed over and yields nothing.
    const std::string reversed = utf8::Reverse(letters);
    const auto match = std::ranges::find_if(currentBoard->words, [&](const std::string& word) {
        return (word == letters || word == reversed) && !currentBoard->foundWords.contains(word);
    });
    if (match == currentBoard->words.end()) return std::nullopt;

    // Copied, so that the result stays valid even if a listener or the end of the game leads to
    // another board replacing currentBoard.
    std::string word = *match;
    currentBoard->foundWords.insert(word);
    wordList->SetWordFound(word);
    OnWordFound->Raise();
    if (GetFoundWords() == GetTotalWords()) GameFinished();
    return word;
}

void GameManager::RefreshFoundWords() {
    if (!currentBoard) return;
    for (const std::string& word : currentBoard->foundWords) wordList->SetWordFound(word);
}

void GameManager::Hint(std::string_view type) {
    // Until InitializeGame runs, currentBoard is null or still the board before, so generation is
    // excluded. A game that is opening or paused does take hints.
    if (!IsGameInProgress() || stage == Stage::Generating) return;
    Hints(*this, *currentBoard, currentGameRecord).Use(type);
}

int GameManager::GetTotalWords() const {
    return currentBoard ? static_cast<int>(currentBoard->words.size()) : 0;
}

int GameManager::GetFoundWords() const {
    return currentBoard ? static_cast<int>(currentBoard->foundWords.size()) : 0;
}

std::string GameManager::GetCategoryName() const {
    return HasBoard() && currentQDBoard->Category ? currentQDBoard->Category->GetName() : "";
}

std::string GameManager::GetCurrentBoardDificulty() const {
    return HasBoard() && currentQDBoard->Difficulty ? Localized(currentQDBoard->Difficulty->tag) : "";
}

// Intensities count from 0 and serve as an index into the grid colours, so a count of 4 would give
// 3.
int GameManager::GetGridColors() const {
    return SettingsManager::kGridIntensityCount - 1;
}

FirebaseMacros::GAME_DIFFICULTY GameManager::Difficulty() const {
    return static_cast<FirebaseMacros::GAME_DIFFICULTY>(HasBoard() ? currentQDBoard->GetFirebaseDifficulty()
                                                                   : 0);
}

// Mode and difficulty are read at the call, so a status must be logged before SetupGame puts the
// next game in their place.
void GameManager::LogStatus(GAME_STATUS status, double time) const {
    GameAnalytics().LogGameStatus(mode, status, Difficulty(), time);
}

}  // namespace quendale
