#include "kit/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "platform/enum_name.h"

namespace quendale::Kestrakit::Analytics {

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) const {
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
    LogEvent("paid_ad_impression", {{"valuemicros", value},
                                    {"currency", currency},
                                    {"precision", precision},
                                    {"adunitid", unit},
                                    {"network", network}});
}

void AnalyticsManager::LogFirebaseCurrencyEarned(std::string_view type, int amount,
                                                 std::string_view placement, std::string_view source,
                                                 int level) const {
    LogEvent("earn_virtual_currency", {{"virtual_currency_name", type},
                                       {"value", amount},
                                       {"placement", placement},
                                       {"source", source},
                                       {"level", level}});
}

void AnalyticsManager::LogFirebaseLevelStarted(bool daily, int level) const {
    if (!daily) LogEvent("level_start", {{"level", level}});
}

void AnalyticsManager::LogFirebaseLevelCompleted(bool daily, int level) const {
    if (!daily) LogEvent("level_completed", {{"level", level}});
}

void AnalyticsManager::LogFirebaseLevelFailed(int level) const {
    LogEvent("level_fail", {{"level", level}});
}

void AnalyticsManager::LogFirebaseLevelRetry(int level) const {
    LogEvent("level_retry", {{"level", level}});
}

void AnalyticsManager::LogFirebaseRewardAvailable(std::string_view placement, int level) const {
    LogEvent("rewarded_available", {{"placement", placement}, {"level", level}});
}

void AnalyticsManager::LogFirebaseRewardedOptIn(std::string_view placement, int level) const {
    LogEvent("rewarded_opt_in", {{"placement", placement}, {"level", level}});
}

void AnalyticsManager::LogFirebaseRewardedCompleted(std::string_view placement, int level) const {
    LogEvent("rewarded_completed", {{"placement", placement}, {"level", level}});
}

void AnalyticsManager::LogFirebaseRewardedFailed(std::string_view placement, int level) const {
    LogEvent("rewarded_failed", {{"placement", placement}, {"level", level}});
}

void AnalyticsManager::LogFirebaseTutorialStart() const {
    LogEvent("tutorial_begin");
}

void AnalyticsManager::LogFirebaseTutorialEnd() const {
    LogEvent("tutorial_complete");
}

void AnalyticsManager::LogIDFA(std::string_view answer) const {
    LogEvent("IDFA_STATUS", {{"value", answer}});
}

void AnalyticsManager::LogConnectionStatus(bool online) const {
    LogEvent("CONNECTION_STATUS", {{"value", online ? "ONLINE" : "OFFLINE"}});
}

void AnalyticsManager::LogLVT(std::string_view origin, std::string_view currency, std::string_view precision,
                              std::int64_t amount) const {
    LogEvent("LVT_UPDATE",
             {{"currency", currency}, {"origin", origin}, {"type", precision}, {"value", amount}});
}

void AnalyticsManager::LogOpenFromPush(std::string_view id) const {
    LogEvent("LOCAL_PUSH", {{"id", id}});
}

void AnalyticsManager::LogPushPermission(PUSH_PERMISSION state, int count) const {
    const std::string_view name = EnumName(state);
    LogEvent("PUSH_PERMISSIOM", {{"status", name}, {"type", fmt::format("{}_{}", name, count)}});
}

void AnalyticsManager::LogAppRater(APPRATER action, int stars) const {
    switch (action) {
        case APPRATER::CLOSED: return LogEvent("APPRATER_CLOSED");
        case APPRATER::STARS: return LogEvent("APPRATER_RATE_GIVEN", {{"value", stars}});
        case APPRATER::OPEN_STORE: return LogEvent("APPRATER_OPEN_STORE");
        case APPRATER::FEEDBACK: return LogEvent("APPRATER_FEEDBACK");
    }
}

void AnalyticsManager::LogContactUs(CONTACT_US_ORIGIN origin) const {
    LogEvent("CONTACT_US", {{"origin", EnumName(origin)}});
}

void AnalyticsManager::LogShareApp() const {
    LogEvent("SHARE_APP");
}

AnalyticsManager& BuildAnalyticsManager(SceneObject& parent) {
    SceneObject& object = parent.AddChild("KitAnalytics");
    auto& manager = object.Add<AnalyticsManager>();
    manager.loggers = {object.Add<FirebaseLogger>(), object.Add<FacebookLogger>()};
    return manager;
}

}  // namespace quendale::Kestrakit::Analytics
