/*
 * Turns typed calls about the game into named events with fixed parameters. Each event goes
 * through the inherited LogEvent, which hands it to the loggers in order, while user properties
 * and crash data loop over the loggers here. BuildAnalyticsManager creates the manager and fills
 * its logger list, and with an empty list the calls do nothing. The static methods use the list of
 * the singleton instance, the others that of their own object.
 */
#include "kit/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "kit/analytics/analytics_names.h"
#include "platform/enum_name.h"

namespace quendale::Kestrakit::Analytics {

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) const {
    // With the loggers from BuildAnalyticsManager only FirebaseLogger acts on this, as
    // FacebookLogger inherits the empty default. The same holds for the crash calls below.
    for (const auto& logger : loggers) logger->SetUserProperty(name, value);
}

void AnalyticsManager::LogException(const std::exception& error) {
    for (const auto& logger : Instance().loggers) logger->LogException(error);
}

void AnalyticsManager::CrashLog(const std::string& message) {
    for (const auto& logger : Instance().loggers) logger->CrashLog(message);
}

void AnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    for (const auto& logger : Instance().loggers) logger->SetCustomKey(key, value);
}

void AnalyticsManager::LogFirebaseLTV(std::int64_t value, std::string_view currency, int precision,
                                      std::string_view unit, std::string_view network) const {
    // As the key says, the value is in micros: 1.5 units of the currency are passed as 1500000.
    // Nothing is scaled here.
    LogEvent(events::kPaidAdImpression, {{"valuemicros", value},
                                         {params::kCurrency, currency},
                                         {"precision", precision},
                                         {"adunitid", unit},
                                         {"network", network}});
}

void AnalyticsManager::LogFirebaseCurrencyEarned(std::string_view type, int amount,
                                                 std::string_view placement, std::string_view source,
                                                 int level) const {
    LogEvent(events::kEarnVirtualCurrency, {{params::kVirtualCurrencyName, type},
                                            {params::kValue, amount},
                                            {params::kPlacement, placement},
                                            {params::kSource, source},
                                            {params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseLevelStarted(bool daily, int level) const {
    // A daily level sends no start event and, in LogFirebaseLevelCompleted, no completion either,
    // so the two counts stay comparable.
    if (!daily) LogEvent(events::kLevelStart, {{params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseLevelCompleted(bool daily, int level) const {
    if (!daily) LogEvent(events::kLevelCompleted, {{params::kLevel, level}});
}

// Has no daily flag, so a daily level reported here counts like any other. The same goes for a
// retry.
void AnalyticsManager::LogFirebaseLevelFailed(int level) const {
    LogEvent(events::kLevelFail, {{params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseLevelRetry(int level) const {
    LogEvent(events::kLevelRetry, {{params::kLevel, level}});
}

// The four rewarded events carry the same two parameters, so the steps of one placement can be
// compared by level.
void AnalyticsManager::LogFirebaseRewardAvailable(std::string_view placement, int level) const {
    LogEvent(events::kRewardedAvailable, {{params::kPlacement, placement}, {params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseRewardedOptIn(std::string_view placement, int level) const {
    LogEvent(events::kRewardedOptIn, {{params::kPlacement, placement}, {params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseRewardedCompleted(std::string_view placement, int level) const {
    LogEvent(events::kRewardedCompleted, {{params::kPlacement, placement}, {params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseRewardedFailed(std::string_view placement, int level) const {
    LogEvent(events::kRewardedFailed, {{params::kPlacement, placement}, {params::kLevel, level}});
}

void AnalyticsManager::LogFirebaseTutorialStart() const {
    LogEvent(events::kTutorialBegin);
}

void AnalyticsManager::LogFirebaseTutorialEnd() const {
    LogEvent(events::kTutorialComplete);
}

// The answer is sent as the caller words it, with no check.
void AnalyticsManager::LogIDFA(std::string_view answer) const {
    LogEvent(events::kIdfaStatus, {{params::kValue, answer}});
}

void AnalyticsManager::LogConnectionStatus(bool online) const {
    LogEvent(events::kConnectionStatus, {{params::kValue, online ? "ONLINE" : "OFFLINE"}});
}

void AnalyticsManager::LogLVT(std::string_view origin, std::string_view currency, std::string_view precision,
                              std::int64_t amount) const {
    // Precision is text here and goes out under "type", while LogFirebaseLTV sends a number under
    // "precision".
    LogEvent(events::kLvtUpdate, {{params::kCurrency, currency},
                                  {params::kOrigin, origin},
                                  {params::kType, precision},
                                  {params::kValue, amount}});
}

void AnalyticsManager::LogOpenFromPush(std::string_view id) const {
    LogEvent(events::kLocalPush, {{params::kId, id}});
}

void AnalyticsManager::LogPushPermission(PUSH_PERMISSION state, int count) const {
    const std::string_view name = EnumName(state);
    LogEvent(events::kPushPermission,
             {{params::kStatus, name}, {params::kType, fmt::format("{}_{}", name, count)}});
}

void AnalyticsManager::LogAppRater(APPRATER action, int stars) const {
    // Stars matter only for STARS and are ignored otherwise. There is no default, so a new
    // APPRATER value sends nothing until it has a case.
    switch (action) {
        case APPRATER::CLOSED: return LogEvent(events::kAppRaterClosed);
        case APPRATER::STARS: return LogEvent(events::kAppRaterRateGiven, {{params::kValue, stars}});
        case APPRATER::OPEN_STORE: return LogEvent(events::kAppRaterOpenStore);
        case APPRATER::FEEDBACK: return LogEvent(events::kAppRaterFeedback);
    }
}

void AnalyticsManager::LogContactUs(CONTACT_US_ORIGIN origin) const {
    // The sent text comes from the enumerator, not from analytics_names.h.
    LogEvent(events::kContactUs, {{params::kOrigin, EnumName(origin)}});
}

void AnalyticsManager::LogShareApp() const {
    LogEvent(events::kShareApp);
}

AnalyticsManager& BuildAnalyticsManager(SceneObject& parent) {
    SceneObject& object = parent.AddChild("KitAnalytics");
    auto& manager = object.Add<AnalyticsManager>();
    // The order counts: an error in one logger skips the rest, so Firebase already has an event
    // when SendFacebookEvent throws over a repeated parameter.
    manager.loggers = {object.Add<FirebaseLogger>(), object.Add<FacebookLogger>()};
    return manager;
}

}  // namespace quendale::Kestrakit::Analytics
