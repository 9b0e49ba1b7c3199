#pragma once

#include <array>
#include <chrono>
#include <span>
#include <string>

#include "engine/scene/event.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"
#include "platform/clocks.h"

namespace quendale {

// One day of the reward cycle.
struct DailyRewardLevel {
    int index = 0;
    int coins = 0;
    // Collected in the current cycle.
    bool solved = false;
};

// Coins for coming back, over a cycle of seven days. Each day's reward can be collected from midnight to
// midnight; missing one, or collecting the last, starts the cycle again.
class DailyRewardManager final : public Singleton<DailyRewardManager>, public ISaveable {
public:
    static constexpr int kDays = 7;
    // From one reward to the next, on the local clock.
    static constexpr std::chrono::seconds DAILY_CYCLE{86400};

    // The cycle changed, or its reward became available.
    static inline WorldLocal<Event<>> OnDailyRewardChangeEvent;

    // Whether the title screen offers the reward at all.
    bool IsEnabled = true;

    DailyRewardManager();
    void Init();

    bool IsDailyRewardAvailable() const;
    // Null for an index outside the cycle. The days live as long as the manager.
    const DailyRewardLevel* GelDailyRewardLevel(int index) const;
    bool IsCurrentReward(int index) const { return index == currentDailyRewardIndex; }
    // In seconds, without whole days. Negative while the reward waits.
    float GetTimeUntilNextReward() const;
    // In seconds, for a reward that waits.
    float GetTimeLeftToCollect() const;

    // Returns the payment, for the caller to show; `kNoTransaction` when no reward is available.
    int CollectDailyReward();
    void ResetDailyRewards();
    // Opens the popup if a reward waits and the player was not sent elsewhere by a link.
    void ShowInitPopup();

    void UpdateValuesFromRemoteConfig();

    std::string SaveId() const override { return "daily_reward_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;

    void LoadSave();
    void SetDefaultValues();
    void SetCoins(std::span<const int> coins);
    LocalTime NearestRewardTime() const;
    bool WantsInitPopup() const;
    void RestartChecks();
    Routine DailyReward_routine();

    std::array<DailyRewardLevel, kDays> dailyRewardLevels;
    // From when the current day's reward can be collected.
    LocalTime nextDailyReward = kMinimumTime;
    int currentDailyRewardIndex = 0;
    bool shouldShowInitPopup = true;
    RoutineHandle checks;
};

}  // namespace quendale
