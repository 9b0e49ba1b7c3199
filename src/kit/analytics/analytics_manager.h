#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "kit/analytics/analytics_loggers.h"
#include "kit/essentials/singleton.h"

namespace quendale::Kestrakit::Analytics {

// The kit's own way to analytics and crash reporting, with the events that most games send.
class AnalyticsManager final : public Singleton<AnalyticsManager>, public EventFanOut<AnalyticsLogger> {
public:
    enum class APPRATER { CLOSED, STARS, OPEN_STORE, FEEDBACK };
    enum class CONTACT_US_ORIGIN { SETTINGS, REPORT_ISSUE };
    enum class PUSH_PERMISSION {
        POPUP_SHOWN,
        INTENTION_YES,
        INTENTION_NO,
        PERMISSION_GRANTED,
        PERMISSION_DENIED
    };

    static constexpr TemplateAttribute kTemplate{.Persistent = true};

    // The loggers' services need no setting up from here.
    void Initialize() const {}

    void SetUserProperty(const std::string& name, const std::string& value) const;

    // A run has one crash report, so these go through the loggers of the singleton instance.
    static void LogException(const std::exception& error);
    static void CrashLog(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);

    void LogFirebaseLTV(std::int64_t value, std::string_view currency, int precision, std::string_view unit,
                        std::string_view network) const;
    void LogFirebaseCurrencyEarned(std::string_view type, int amount, std::string_view placement,
                                   std::string_view source, int level) const;
    void LogFirebaseLevelStarted(bool daily, int level) const;
    void LogFirebaseLevelCompleted(bool daily, int level) const;
    void LogFirebaseLevelFailed(int level) const;
    void LogFirebaseLevelRetry(int level) const;
    void LogFirebaseRewardAvailable(std::string_view placement, int level) const;
    void LogFirebaseRewardedOptIn(std::string_view placement, int level) const;
    void LogFirebaseRewardedCompleted(std::string_view placement, int level) const;
    void LogFirebaseRewardedFailed(std::string_view placement, int level) const;
    void LogFirebaseTutorialStart() const;
    void LogFirebaseTutorialEnd() const;
    void LogIDFA(std::string_view answer) const;
    void LogConnectionStatus(bool online) const;
    void LogLVT(std::string_view origin, std::string_view currency, std::string_view precision,
                std::int64_t amount) const;
    void LogOpenFromPush(std::string_view id) const;
    void LogPushPermission(PUSH_PERMISSION state, int count) const;
    void LogAppRater(APPRATER action, int stars) const;
    void LogContactUs(CONTACT_US_ORIGIN origin) const;
    void LogShareApp() const;
};

// Adds the facade with a Firebase and a Facebook logger under `parent`.
AnalyticsManager& BuildAnalyticsManager(SceneObject& parent);

}  // namespace quendale::Kestrakit::Analytics
