/*
 * Translates what happens in the game into named events with parameters. Each operation turns its
 * enum values into text with EnumName, builds a parameter list with the small helpers above it,
 * and passes both to the inherited LogEvent. The manager keeps no state of its own here, so the
 * calls depend on no order among themselves.
 */
#include "game/config/analytics_manager.h"

#include <string>

#include "platform/console.h"
#include "platform/enum_name.h"

namespace quendale::Tavrolin::Analytics {
namespace {

using namespace FirebaseMacros;

// Takes the list by value, so the caller's own list stays as it was.
ParameterList WithValue(ParameterList parameters, std::string_view value) {
    if (!value.empty()) parameters.emplace_back(FIREBASE_PARAM_VALUE, value);
    return parameters;
}

// The time is sent whatever it is, even 0, unlike in LogGameStatus.
ParameterList GameResult(GAME_MODE mode, GAME_DIFFICULTY difficulty, double time) {
    return {{PARAM_MODE, EnumName(mode)}, {PARAM_DIFFICULTY, EnumName(difficulty)}, {PARAM_TIME, time}};
}

template <class Value>
ParameterList Only(std::string_view name, Value value) {
    return {LoggerParameter(name, value)};
}

}  // namespace

void AnalyticsManager::LogScreen(SCREEN screen) const {
    const std::string name(EnumName(screen));
    // The text selects the inherited LogScreen, not this overload. A screen is thus reported
    // twice: once as a screen, and once as an event with its name.
    LogScreen(name);
    LogEvent(EVENT_SCREEN, {LoggerParameter(PARAM_NAME, name)});
}

void AnalyticsManager::LogGameStatus(GAME_MODE mode, GAME_STATUS status, GAME_DIFFICULTY difficulty,
                                     double time) const {
    ParameterList parameters{{PARAM_MODE, EnumName(mode)},
                             {PARAM_STATUS, EnumName(status)},
                             {PARAM_DIFFICULTY, EnumName(difficulty)}};
    // The default of -1 means that no time is known; 0 is left out as well.
    if (time > 0) parameters.emplace_back(PARAM_TIME, time);
    LogEvent(EVENT_GAME, parameters);
}

void AnalyticsManager::LogGameAction(GAME_MODE mode, GAME_DIFFICULTY difficulty, GAME_ACTION action,
                                     std::string_view word) const {
    const ParameterList parameters{{PARAM_MODE, EnumName(mode)},
                                   {PARAM_DIFFICULTY, EnumName(difficulty)},
                                   {PARAM_ACTION, EnumName(action)}};
    LogEvent(EVENT_GAME_ACTION, WithValue(parameters, word));
}

void AnalyticsManager::LogGameWon(GAME_MODE mode, GAME_DIFFICULTY difficulty, double time) const {
    LogEvent(EVENT_GAME_WON, GameResult(mode, difficulty, time));
}

void AnalyticsManager::LogGameLost(GAME_MODE mode, GAME_DIFFICULTY difficulty, double time) const {
    LogEvent(EVENT_GAME_LOST, GameResult(mode, difficulty, time));
}

void AnalyticsManager::LogCheckpoint(CHECKPOINT action, int value) const {
    // The checkpoint's name serves as the parameter's name, and the number as its value.
    LogEvent(EVENT_CHECKPOINT, Only(EnumName(action), value));
}

void AnalyticsManager::LogDaily(DAILY status) const {
    // Collecting has an event name of its own. Any other status is sent under its enum name,
    // without parameters.
    if (status == DAILY::DAILY_COLLECTED) {
        LogEvent(EVENT_DAILY_COLLECTED);
    } else if (const std::string_view name = EnumName(status); !name.empty()) {
        LogEvent(std::string(name));
    } else {
        // A number that has no name in the enum is reported on the console only, as there is no
        // event name to send.
        console::Error("LogDaily - Missing Firebase Report [{}]", static_cast<int>(status));
    }
}

void AnalyticsManager::LogDailyReward(int rewardIndex) const {
    LogEvent(EVENT_DAILY_REWARD, Only(PARAM_LEVEL, rewardIndex));
}

void AnalyticsManager::LogMessageStatus(MESSAGE_ACTION action) const {
    LogEvent(EVENT_MESSAGE, Only(PARAM_ACTION, EnumName(action)));
}

void AnalyticsManager::LogCategoryUnlock(std::string_view category) const {
    LogEvent(EVENT_CATEGORY_UNLOCK, Only(PARAM_CATEGORY, category));
}

void AnalyticsManager::LogMonetization(MONETIZATION_ACTION action, std::string_view value) const {
    LogEvent(EVENT_MONETIZATION, WithValue(Only(PARAM_ACTION, EnumName(action)), value));
}

void AnalyticsManager::LogInterstitials(INTERSTITIALS_ACTION action, std::string_view value) const {
    LogEvent(EVENT_INTERSTITIALS, WithValue(Only(PARAM_ACTION, EnumName(action)), value));
}

void AnalyticsManager::LogSettingsChange(SETTINGS_PROPERTY property, bool value, int customValue) const {
    // The number wins over the switch: 25 is sent as "25" even when value is false, while 0 with
    // false is sent as "OFF". The text made here lives until the call returns, which the view
    // needs.
    if (customValue > 0) {
        LogSettingsChange(property, std::to_string(customValue));
    } else {
        LogSettingsChange(property, EnumName(value ? SETTINGS_VALUES::ON : SETTINGS_VALUES::OFF));
    }
}

void AnalyticsManager::LogSettingsChange(SETTINGS_PROPERTY property, std::string_view value) const {
    // An empty text counts as switched on. Without this line WithValue would drop it, and the
    // event would name the property but not its setting.
    if (value.empty()) value = EnumName(SETTINGS_VALUES::ON);
    LogEvent(EVENT_SETTINGS, WithValue(Only(PARAM_PROPERTY, EnumName(property)), value));
}

void AnalyticsManager::LogAppRater(APPRATER_ACTION action, int value) const {
    ParameterList parameters = Only(PARAM_ACTION, EnumName(action));
    // The stars go along only when some were given; the default of -1 and 0 both leave the action
    // alone.
    if (value > 0) parameters.emplace_back(PARAM_STARS_GIVEN, value);
    LogEvent(EVENT_APP_RATER, parameters);
}

void AnalyticsManager::LogShare(SHARE_ORIGIN origin) const {
    LogEvent(EVENT_SHARE, Only(PARAM_ORIGIN, EnumName(origin)));
}

void AnalyticsManager::LogIDFA(std::string_view answer) const {
    // Does not go through WithValue, so an empty answer is still sent as a value.
    LogEvent(EVENT_IDFA_STATUS, {LoggerParameter(FIREBASE_PARAM_VALUE, answer)});
}

}  // namespace quendale::Tavrolin::Analytics
