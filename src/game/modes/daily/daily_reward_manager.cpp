/*
 * Runs a seven-day cycle of coin rewards from three pieces of state: the current day's index, the
 * local time its reward opens, and a collected flag for each day. Start-up loads them, lets the
 * configured amounts replace the stored ones, starts a routine that looks at the clock every
 * second, and may offer the popup. Collecting marks the day, moves index and time on, pays and
 * restarts the routine. The routine raises the change event when a reward opens, and resets the
 * cycle when one is missed or the last day is over.
 */
#include "game/modes/daily/daily_reward_manager.h"

#include <algorithm>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/config/start_up.h"
#include "game/modes/daily/calendar.h"
#include "game/modes/daily/indexed_entries.h"
#include "game/navigation/screen_manager.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr std::array kDefaultCoins{10, 10, 10, 20, 20, 30, 100};
constexpr float kCheckInterval = 1;
constexpr float kInitPopupDelay = 2;

}  // namespace

DailyRewardManager::DailyRewardManager() {
    for (int day = 0; day < kDays; ++day)
        dailyRewardLevels[day] = {.index = day, .coins = kDefaultCoins[day]};
}

void DailyRewardManager::OnCreateInstance() {
    SaveManager::Instance()->Register(*this);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this,
                                                      &DailyRewardManager::UpdateValuesFromRemoteConfig);
}

void DailyRewardManager::Init() {
    // The save comes first, because it holds coin amounts too and would overwrite the remote ones.
    LoadSave();
    UpdateValuesFromRemoteConfig();
    RestartChecks();
    ShowInitPopup();
}

bool DailyRewardManager::IsDailyRewardAvailable() const {
    // After the last day the index is back at 0 while that day's flag is still set, so nothing is
    // available until the reset clears the flags.
    return !dailyRewardLevels[currentDailyRewardIndex].solved && LocalNow() > nextDailyReward;
}

const DailyRewardLevel* DailyRewardManager::GelDailyRewardLevel(int index) const {
    return index >= 0 && index < kDays ? &dailyRewardLevels[index] : nullptr;
}

float DailyRewardManager::GetTimeUntilNextReward() const {
    return static_cast<float>(SecondsUntil(NearestRewardTime()));
}

float DailyRewardManager::GetTimeLeftToCollect() const {
    return static_cast<float>(SecondsUntil(NearestRewardTime() + DAILY_CYCLE));
}

// The reward's time, brought by whole days to less than one away.
LocalTime DailyRewardManager::NearestRewardTime() const {
    const LocalTime now = LocalNow();
    // The remainder keeps the sign of the difference. A reward that opened 30 hours ago gives -30
    // h % 24 h = -6 h, so it counts as 6 hours old, with 18 hours left to collect.
    return now + (nextDailyReward - now) % DAILY_CYCLE;
}

int DailyRewardManager::CollectDailyReward() {
    if (!IsDailyRewardAvailable()) return CoinsManager::kNoTransaction;

    // Paying saves everything, so the day is marked first and can never be stored paid but uncollected.
    DailyRewardLevel& day = dailyRewardLevels[currentDailyRewardIndex];
    day.solved = true;
    // Counted from midnight, not from the moment of collecting: a reward taken at 23:00 is
    // followed by the next one an hour later.
    nextDailyReward = LastMidnight() + DAILY_CYCLE;
    currentDailyRewardIndex = (day.index + 1) % kDays;
    const int transactionID = CoinsManager::Instance().AddCoins(day.coins);
    SaveManager::Instance()->ForceSaveNow();

    // The current index has already moved on, so the number comes from the collected day, counted
    // from 1.
    GameAnalytics().LogDailyReward(day.index + 1);
    // The routine ends with a reset, so collecting the first day needs a new one to watch for the
    // second.
    RestartChecks();
    OnDailyRewardChangeEvent->Raise();
    return transactionID;
}

void DailyRewardManager::ResetDailyRewards() {
    for (DailyRewardLevel& day : dailyRewardLevels) day.solved = false;
    currentDailyRewardIndex = 0;
    SaveManager::Instance()->ForceSaveNow();
    OnDailyRewardChangeEvent->Raise();
}

void DailyRewardManager::RestartChecks() {
    checks.Stop();
    checks = StartRoutine(DailyReward_routine());
}

// Follows one reward until the cycle starts again. The first day cannot be missed, so the watch ends there.
Routine DailyRewardManager::DailyReward_routine() {
    bool announced = false;
    for (;;) {
        const LocalTime now = LocalNow();
        const bool due = now > nextDailyReward;
        // A third-day reward that opens at Tuesday's midnight is lost once Wednesday's midnight
        // has passed.
        if (due && (currentDailyRewardIndex == 0 || now > nextDailyReward + DAILY_CYCLE)) break;
        // Raises the event on a change only, not on every round.
        if (std::exchange(announced, due) != due) OnDailyRewardChangeEvent->Raise();
        co_await Seconds(kCheckInterval);
    }
    ResetDailyRewards();
}

void DailyRewardManager::ShowInitPopup() {
    if (!WantsInitPopup()) return;
    // Asks again, since a link or the remote values may come in while the main screen appears.
    const auto open = [this] {
        if (WantsInitPopup()) ScreenManager::Instance().Show(POPUPS::DAILY_REWARD);
    };
    *gameInitialized ? open() : ComponentExt::DelayedInvoke(*this, open, kInitPopupDelay);
}

bool DailyRewardManager::WantsInitPopup() const {
    return shouldShowInitPopup && !FirebaseManager::Instance().IsDeeplinkPending() &&
           IsDailyRewardAvailable();
}

void DailyRewardManager::UpdateValuesFromRemoteConfig() {
    const std::optional<RC_WeeklyReward> info = RemoteConfig::ParseWeeklyReward();
    // Without remote values the two switches keep their state, and only the coins go back to the
    // defaults.
    if (!info) return SetDefaultValues();
    IsEnabled = info->enabled;
    shouldShowInitPopup = info->init_popup;
    SetCoins(info->daily_values);
}

// The collected days stay as they are.
void DailyRewardManager::SetDefaultValues() {
    SetCoins(kDefaultCoins);
}

void DailyRewardManager::SetCoins(std::span<const int> coins) {
    // The size is tested first, since the minimum of an empty range is undefined. A rejected list
    // changes nothing.
    if (coins.size() != kDays || std::ranges::min(coins) < 0) return;
    for (DailyRewardLevel& day : dailyRewardLevels) day.coins = coins[day.index];
}

Json DailyRewardManager::Save() const {
    Json entries = Json::array();
    for (const DailyRewardLevel& day : dailyRewardLevels)
        entries.push_back(fmt::format("{};{};{:d}", day.index, day.coins, day.solved));
    return {{"daily_reward_time", ToCompactText(nextDailyReward)},
            {"current_daily_reward", currentDailyRewardIndex},
            {"daily_reward_progress", entries}};
}

void DailyRewardManager::LoadSave() {
    nextDailyReward = LastMidnight();
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) return;

    nextDailyReward = ParseCompactTime((*record)["daily_reward_time"].AsText()).value_or(nextDailyReward);
    const int current = (*record)["current_daily_reward"].AsInt();
    if (GelDailyRewardLevel(current)) currentDailyRewardIndex = current;
    for (const auto& [index, values] : ReadIndexedEntries((*record)["daily_reward_progress"], kDays, 2)) {
        dailyRewardLevels[index].coins = ParseInt(values[0]).value_or(0);
        dailyRewardLevels[index].solved = values[1] == "1";
    }
}

}  // namespace quendale
