#pragma once

#include <string_view>

#include "game/config/analytics_loggers.h"
#include "game/config/firebase_macros.h"
#include "game/config/game_mode.h"
#include "kit/essentials/singleton.h"

namespace quendale {

namespace Tavrolin::Analytics {

// The catalogue of the game's events: one operation for each kind, which names it and its parameters and
// hands it to every logger. An optional text that is empty, or number that is not above 0, is left out.
class AnalyticsManager final : public Singleton<AnalyticsManager>, public EventFanOut<AnalyticsLogger> {
public:
    static constexpr TemplateAttribute kTemplate{.Persistent = true};

    // The loggers' services need no setting up from here.
    void Initialize() const {}

    using EventFanOut::LogScreen;
    void LogScreen(FirebaseMacros::SCREEN screen) const;

    // Times are in seconds.
    void LogGameStatus(GAME_MODE mode, FirebaseMacros::GAME_STATUS status,
                       FirebaseMacros::GAME_DIFFICULTY difficulty, double time = -1) const;
    void LogGameAction(GAME_MODE mode, FirebaseMacros::GAME_DIFFICULTY difficulty,
                       FirebaseMacros::GAME_ACTION action, std::string_view word = {}) const;
    void LogGameWon(GAME_MODE mode, FirebaseMacros::GAME_DIFFICULTY difficulty, double time) const;
    void LogGameLost(GAME_MODE mode, FirebaseMacros::GAME_DIFFICULTY difficulty, double time) const;
    void LogCheckpoint(FirebaseMacros::CHECKPOINT action, int value) const;

    void LogDaily(FirebaseMacros::DAILY status) const;
    void LogDailyReward(int rewardIndex) const;
    void LogMessageStatus(FirebaseMacros::MESSAGE_ACTION action) const;
    // Takes the category's analytics name.
    void LogCategoryUnlock(std::string_view category) const;

    void LogMonetization(FirebaseMacros::MONETIZATION_ACTION action, std::string_view value = {}) const;
    void LogInterstitials(FirebaseMacros::INTERSTITIALS_ACTION action, std::string_view value = {}) const;

    // A custom value above 0 is sent in place of "ON" or "OFF".
    void LogSettingsChange(FirebaseMacros::SETTINGS_PROPERTY property, bool value, int customValue = 0) const;
    void LogSettingsChange(FirebaseMacros::SETTINGS_PROPERTY property, std::string_view value) const;
    // A literal would otherwise be taken for `true`.
    void LogSettingsChange(FirebaseMacros::SETTINGS_PROPERTY property, const char* value) const = delete;

    void LogAppRater(FirebaseMacros::APPRATER_ACTION action, int value = -1) const;
    void LogShare(FirebaseMacros::SHARE_ORIGIN origin) const;
    void LogIDFA(std::string_view answer) const;
};

}  // namespace Tavrolin::Analytics

inline Tavrolin::Analytics::AnalyticsManager& GameAnalytics() {
    return Tavrolin::Analytics::AnalyticsManager::Instance();
}

}  // namespace quendale
