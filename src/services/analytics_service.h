#pragma once

#include <string>

#include "services/event_parameter.h"

namespace quendale {

// True where consent is granted.
struct AnalyticsConsent {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

// The main analytics service: events, properties of the player, and what the player has agreed to.
class AnalyticsService {
public:
    static constexpr const char* kScreenViewEvent = "screen_view";
    static constexpr const char* kScreenNameParameter = "screen_name";

    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
};

}  // namespace quendale
