#pragma once

#include <array>
#include <string>

#include "game/config/macros_tables.h"
#include "game/play/game_watcher.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"
#include "platform/clocks.h"

namespace quendale {

// One of the day's challenges.
struct DailyLevel {
    int index = 0;
    // A row of the classic difficulty table.
    int difficultyIndex = 0;
    // The limit, in seconds.
    float time = 0;
    bool isSolved = false;

    // The nearest row, for an index outside the table.
    const BoardDificulty& Difficulty() const;
    // "Step 1", in the player's language.
    std::string GetStepString() const;
};

// Four timed challenges of rising difficulty for every date, and a bonus for solving them all. A challenge
// that runs past midnight counts for the day it was started on.
class DailyChallengeManager final : public Singleton<DailyChallengeManager>, public ISaveable {
public:
    // With the day's solved share, after a win and at the start of a new day.
    static inline WorldLocal<Event<float>> OnDailyLevelCompletedEvent;

    void Init();
    // Begins a new day when the date has changed.
    void CheckTime();

    const std::array<DailyLevel, 4>& Levels() const { return levels; }
    // The first that is unsolved; null when all are solved.
    const DailyLevel* GetNextLevel() const;
    bool IsLevelSolved(const DailyLevel& level) const;
    // From 0 to 1.
    float GetDailyPercentage() const;

    void StartGame(const DailyLevel& level);

    // The bonus is shown flying once a day at most.
    bool ShouldShowCoinAnimation() const;
    void CoinAnimationShowned();
    // Of the last bonus paid in this run.
    int GetTransactionID() const { return transactionID; }

    void UpdateValuesFromRemoteConfig();

    std::string SaveId() const override { return "daily_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;

    void LoadSave();
    void ResetProgress();
    WhatFollows OnDailyLevelCompleted(const DailyLevel& level, const QDBoard& board,
                                      const GameEventArgs& result);
    WhatFollows OnLost(const DailyLevel& level, const QDBoard& board);
    WhatFollows OnWon(const DailyLevel& level, const QDBoard& board, float timeLeft);
    void PayBonus();
    void StartNextLevel();

    std::array<DailyLevel, 4> levels{{{0, 0, 30}, {1, 1, 40}, {2, 2, 50}, {3, 3, 60}}};
    // The last start-up or new day: the solved flags are those of its date.
    LocalTime startupDate = kMinimumTime;
    LocalTime coinsAdded = kMinimumTime;
    int transactionID = CoinsManager::kNoTransaction;
    GameWatcher watcher;
};

}  // namespace quendale
