/*
 * Runs the day's fixed series of timed boards and starts it afresh when the date changes. The
 * solved flags in `levels` drive it all: the first unsolved entry is the next game, their share is
 * the progress sent with the event, and no unsolved entry left means that the day is done.
 * startupDate tells which day the flags belong to, so CheckTime can see when they are out of date.
 * Flags and dates are saved, but the time limits are not.
 */
#include "game/modes/daily/daily_challenge_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/modes/daily/calendar.h"
#include "game/modes/daily/indexed_entries.h"
#include "game/modes/random_board.h"
#include "game/modes/result_time.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;

// In seconds, by level index. They are used only when there is no save, and valid remote values
// replace them later in Init.
constexpr std::array kFirstRunTimes{30.f, 45.f, 60.f, 75.f};
constexpr std::array kTimeKeys{REMOTE_CONFIG_DAILY_TIME_1, REMOTE_CONFIG_DAILY_TIME_2,
                               REMOTE_CONFIG_DAILY_TIME_3, REMOTE_CONFIG_DAILY_TIME_4};
// 86400 seconds.
constexpr float kLongestTime = std::chrono::duration<float>(kCalendarDay).count();
// By the ID of the difficulty.
constexpr std::array kStartEvents{DAILY::DAILY_1, DAILY::DAILY_2, DAILY::DAILY_3, DAILY::DAILY_4};
constexpr float kReturnDelay = 2;

}  // namespace

const BoardDificulty& DailyLevel::Difficulty() const {
    const auto& table = Macros::classicDificulties;
    // In a table of four, an index of 7 gives the last entry and -1 the first.
    return table[std::clamp<std::ptrdiff_t>(difficultyIndex, 0, std::ssize(table) - 1)];
}

std::string DailyLevel::GetStepString() const {
    return fmt::format("{} {}", Localized("DAILY_STEP"), index + 1);
}

void DailyChallengeManager::OnCreateInstance() {
    SaveManager::Instance()->Register(*this);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this,
                                                      &DailyChallengeManager::UpdateValuesFromRemoteConfig);
}

void DailyChallengeManager::Init() {
    LoadSave();
    // Compares the saved date with today, so it must come after LoadSave and before startupDate is
    // set to now. Otherwise yesterday's solved levels would pass for today's.
    CheckTime();
    UpdateValuesFromRemoteConfig();
    startupDate = LocalNow();
}

void DailyChallengeManager::CheckTime() {
    const GameManager& game = GameManager::Instance();
    // A daily game that runs past midnight is left alone; the first check after it does the reset.
    const bool playing = game.IsGameInProgress() && game.ActiveGameMode() == GAME_MODE::DAILY;
    if (!playing && !IsToday(startupDate)) ResetProgress();
}

void DailyChallengeManager::ResetProgress() {
    for (DailyLevel& level : levels) level.isSolved = false;
    // Moves the flags to today, so further checks on the same day do not clear them again.
    startupDate = LocalNow();
    OnDailyLevelCompletedEvent->Raise(GetDailyPercentage());
}

const DailyLevel* DailyChallengeManager::GetNextLevel() const {
    const auto next = std::ranges::find(levels, false, &DailyLevel::isSolved);
    return next == levels.end() ? nullptr : &*next;
}

bool DailyChallengeManager::IsLevelSolved(const DailyLevel& level) const {
    // Looked up by index, because the level passed in may be a copy whose own flag is out of date.
    const auto own = std::ranges::find(levels, level.index, &DailyLevel::index);
    return own != levels.end() && own->isSolved;
}

float DailyChallengeManager::GetDailyPercentage() const {
    // A share from 0 to 1: one of four solved gives 0.25. Without the cast the division would not
    // keep the fraction.
    return static_cast<float>(std::ranges::count_if(levels, &DailyLevel::isSolved)) /
           static_cast<float>(levels.size());
}

void DailyChallengeManager::StartGame(const DailyLevel& level) {
    const BoardDificulty& difficulty = level.Difficulty();
    const std::shared_ptr<QDBoard> board = RandomBoard(LevelData().GetRandomCategory(), difficulty);
    board->Time = level.time;
    board->ID = fmt::format("DAILY_{}", difficulty.ID);

    // The level is captured as a copy, so a remote update during the game does not change the
    // limit its result is measured against.
    watcher.Start(board, GAME_MODE::DAILY, [this, level, board](const GameEventArgs& result) {
        return OnDailyLevelCompleted(level, *board, result);
    });
    // ID 0 logs DAILY_1 and ID 3 logs DAILY_4; an ID outside that range makes at() throw.
    GameAnalytics().LogDaily(kStartEvents.at(difficulty.ID));
}

WhatFollows DailyChallengeManager::OnDailyLevelCompleted(const DailyLevel& level, const QDBoard& board,
                                                         const GameEventArgs& result) {
    return result.success ? OnWon(level, board, level.time - result.time) : OnLost(level, board);
}

WhatFollows DailyChallengeManager::OnLost(const DailyLevel& level, const QDBoard& board) {
    // A lost game is logged with its whole limit, cut to full seconds: 45.5 counts as 45.
    StatisticsManager::Instance()->LogGameInfo(board.ID, board.Category->ID,
                                               WholeMilliseconds(std::trunc(level.time)), false, 0);
    // Holds only the index, so a retry takes the entry as it is by then, with any new time limit.
    return TimeOutPopup{.retry = [this, index = level.index] { StartGame(levels.at(index)); }};
}

// The last of the day's games pays the bonus, the first time, and leads back to the challenges.
WhatFollows DailyChallengeManager::OnWon(const DailyLevel& level, const QDBoard& board, float timeLeft) {
    // Sets the flag and tells what it was before. This has to come first, as the percentage and
    // the search for a next level both count this win.
    const bool firstWin = !std::exchange(levels.at(level.index).isSolved, true);
    StatisticsManager::Instance()->LogGameInfo(board.ID, board.Category->ID, WholeMilliseconds(timeLeft),
                                               true, 0);
    OnDailyLevelCompletedEvent->Raise(GetDailyPercentage());

    const bool more = GetNextLevel() != nullptr;
    // Both conditions are needed: without firstWin, replaying a level after the day is done would
    // pay the bonus again.
    if (!more && firstWin) PayBonus();
    // After the bonus, so that the solved flag and the coins go into the same save.
    SaveManager::Instance()->ForceSaveNow();
    if (!more) return GoBack{.delay = kReturnDelay};
    return FinishPopup{.data = {.type = FINISH_FROM::DAILY,
                                .dificultyTag = Localized(level.Difficulty().tag),
                                .timeReadable = ReadableTime(timeLeft),
                                .nStars = 3},
                       .choices = {.next = [this] { StartNextLevel(); }}};
}

void DailyChallengeManager::PayBonus() {
    transactionID = CoinsManager::Instance().AddCoins(*CoinsManager::coinsPerDailyCompleted);
    GameAnalytics().LogDaily(DAILY::DAILY_COLLECTED);
}

void DailyChallengeManager::StartNextLevel() {
    // Searched again when the button is pressed, so after a reset in the meantime it leads to the
    // first level of the new day.
    const DailyLevel* next = GetNextLevel();
    next ? StartGame(*next) : ScreenManager::Instance().Back();
}

bool DailyChallengeManager::ShouldShowCoinAnimation() const {
    // True until the animation has been shown on the current date, since coinsAdded holds the time
    // of the last showing.
    return !IsToday(coinsAdded);
}

void DailyChallengeManager::CoinAnimationShowned() {
    coinsAdded = LocalNow();
}

void DailyChallengeManager::UpdateValuesFromRemoteConfig() {
    for (DailyLevel& level : levels) {
        // Starts from the present value, so a call that writes nothing changes nothing. Zero,
        // negative numbers, NaN and more than a day are refused below, and the old limit stays.
        float time = level.time;
        RemoteConfig::GetRemoteValue(kTimeKeys.at(level.index), time);
        if (time > 0 && time <= kLongestTime) level.time = time;
    }
}

Json DailyChallengeManager::Save() const {
    Json entries = Json::array();
    // A solved level 2 is written as "2;1".
    for (const DailyLevel& level : levels)
        entries.push_back(fmt::format("{};{:d}", level.index, level.isSolved));
    return {{"daily_progression", entries},
            {"currentTime", ToCompactText(startupDate)},
            {"coinsAdded", ToCompactText(coinsAdded)}};
}

void DailyChallengeManager::LoadSave() {
    // The fallback for a missing or unreadable date: the flags then count as today's and CheckTime
    // keeps them.
    startupDate = LocalNow();
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) {
        for (DailyLevel& level : levels) level.time = kFirstRunTimes.at(level.index);
        return;
    }
    for (const auto& [index, values] : ReadIndexedEntries((*record)["daily_progression"], levels.size(), 1)) {
        // The brackets do not check the index, so this relies on the size passed to
        // ReadIndexedEntries above.
        levels[index].isSolved = values[0] == "1";
    }
    startupDate = ParseCompactTime((*record)["currentTime"].AsText()).value_or(startupDate);
    // An unreadable date becomes the earliest time, which is never today, so the coin animation is
    // due again.
    coinsAdded = ParseCompactTime((*record)["coinsAdded"].AsText()).value_or(kMinimumTime);
}

}  // namespace quendale
