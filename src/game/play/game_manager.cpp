#include "game/play/game_manager.h"

#include <algorithm>
#include <tuple>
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
constexpr double kAppRaterDelay = 1;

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
    if (debugText) debugText->SetText(fmt::format("{}\n{}", EnumName(mode), EnumName(state)));
}

void GameManager::SetupGame(std::shared_ptr<QDBoard> description, GAME_MODE gameMode,
                            std::shared_ptr<QDMessage> message) {
    AnnounceResult();
    if (IsGameInProgress()) CancelGame();
    currentQDBoard = std::move(description);
    mode = gameMode;
    currentMessage = std::move(message);
    Generate();
}

void GameManager::RestartGame() {
    if (!IsGameInProgress()) return;
    Generate();
    LogStatus(GAME_STATUS::RESTARTED);
}

void GameManager::Generate() {
    Halt(GAME_STATE::GENERATING_BOARD);
    holds.clear();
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
    SetupTimer();
    state = GAME_STATE::BOARD_ACTIVE;

    ScreenManager::Instance().Show(SCREENS::GAME);
    ShowBoard();
    Schedule(kOpeningTime, [this] { StartGame(); });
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
    if (GameHasTimer()) {
        Schedule(kGraceTime, [this] { StartTime(); });
    } else {
        StartTime();
    }
    state = GAME_STATE::PLAYING;
    OnGameStarted->Raise();
    LogStatus(GAME_STATUS::STARTED);
    FollowCover();
}

void GameManager::PauseGame() {
    if (state != GAME_STATE::PLAYING) return;
    Halt(GAME_STATE::PAUSED);
    OnGamePaused->Raise();
    LogStatus(GAME_STATUS::PAUSED);
}

void GameManager::ResumeGame() {
    if (state != GAME_STATE::PAUSED || IsBoardCovered()) return;
    state = GAME_STATE::PLAYING;
    Schedule(kGraceTime, [this] { StartTime(); });
    OnGameResume->Raise();
    LogStatus(GAME_STATUS::RESUMED);
}

void GameManager::CancelGame() {
    AnnounceResult();
    Halt(GAME_STATE::FINISHED);
    ++gameNumber;
    OnGameCanceled->Raise();
    LogStatus(GAME_STATUS::CANCELED);
}

void GameManager::Halt(GAME_STATE next) {
    nextStep.Stop();
    clock.Pause();
    state = next;
}

void GameManager::Schedule(double seconds, std::function<void()> step) {
    nextStep = StartRoutine(After(seconds, std::move(step)));
}

Routine GameManager::After(double seconds, std::function<void()> step) {
    co_await Seconds(seconds);
    step();
}

void GameManager::SetHold(Hold hold, bool on) {
    if (on) {
        holds.insert(hold);
    } else {
        holds.erase(hold);
    }
    FollowCover();
}

void GameManager::OnFocus(bool focused) {
    hasFocus = focused;
    FollowCover();
}

void GameManager::OnPause(bool paused) {
    inBackground = paused;
    FollowCover();
}

bool GameManager::IsBoardCovered() const {
    return !hasFocus || inBackground || ratingPromptOpen || !holds.empty() || ScreenCover::IsCovered() ||
           !ScreenManager::Instance().IsUncovered(SCREENS::GAME);
}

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
    if (!clock.IsRunning()) return;
    SoundTics();
    if (clock.IsUp()) GameTimesUp();
}

std::optional<std::string> GameManager::OnWordSelected(std::string_view letters) {
    if (!TakesWords()) return std::nullopt;
    const std::string reversed = utf8::Reverse(letters);
    const auto match = std::ranges::find_if(currentBoard->words, [&](const std::string& word) {
        return (word == letters || word == reversed) && !currentBoard->foundWords.contains(word);
    });
    if (match == currentBoard->words.end()) return std::nullopt;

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
    if (!IsGameInProgress() || state == GAME_STATE::GENERATING_BOARD) return;
    Hints(*this, *currentBoard, currentGameRecord).Use(type);
}

void GameManager::GameFinished() {
    SoundManager::Instance().Play(SOUND_ID::LEVEL_COMPLETED);
    Halt(GAME_STATE::FINISHED);
    LogStatus(GAME_STATUS::WON, GetPlayedTime());
    GameAnalytics().LogGameWon(mode, Difficulty(), GetPlayedTime());
    if (rules.checkForPushPermissions) rules.checkForPushPermissions();

    result = {.time = GetPlayedTime(), .boardID = currentQDBoard->ID, .success = true};
    if (!rules.showAppRater || !Asks(rules.shouldShowAppRater)) return AnnounceResult();
    Schedule(kAppRaterDelay, [this] {
        console::Info("Going to Show AppRater");
        ratingPromptOpen = true;
        rules.showAppRater([self = Ref(*this)] {
            console::Info("AppRater SHOWNED");
            if (!self) return;
            self->ratingPromptOpen = false;
            self->AnnounceResult();
            self->FollowCover();
        });
    });
}

void GameManager::GameTimesUp() {
    SoundManager::Instance().Play(SOUND_ID::LEVEL_FAILED);
    Halt(GAME_STATE::FINISHED);
    // Read first, because a listener may start the next game.
    const auto [lostMode, difficulty, played] = std::tuple(mode, Difficulty(), GetPlayedTime());
    OnGameFinish->Raise({.time = clock.Limit(), .boardID = currentQDBoard->ID, .success = false});
    GameAnalytics().LogGameStatus(lostMode, GAME_STATUS::LOST, difficulty, -1);
    GameAnalytics().LogGameLost(lostMode, difficulty, played);
}

// Also called when the game is left or replaced, so that a win never goes down with the rating prompt.
void GameManager::AnnounceResult() {
    if (const auto announced = std::exchange(result, std::nullopt)) OnGameFinish->Raise(*announced);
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

int GameManager::GetGridColors() const {
    return SettingsManager::kGridIntensityCount - 1;
}

FirebaseMacros::GAME_DIFFICULTY GameManager::Difficulty() const {
    return static_cast<FirebaseMacros::GAME_DIFFICULTY>(HasBoard() ? currentQDBoard->GetFirebaseDifficulty()
                                                                   : 0);
}

void GameManager::LogStatus(GAME_STATUS status, double time) const {
    GameAnalytics().LogGameStatus(mode, status, Difficulty(), time);
}

}  // namespace quendale
