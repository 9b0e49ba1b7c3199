#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "kit/analytics/event_logger.h"

namespace quendale::Kestrakit::Analytics {

// A logger that may also keep facts about the player and about failures. It ignores what its service has no
// use for.
class AnalyticsLogger : public EventLogger {
public:
    bool showEventsOnConsole = true;

    virtual void LogException(const std::exception& /*error*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void CrashLog(const std::string& /*message*/) {}

protected:
    // Echoes an event on the console, as coming from that method of this logger.
    void Log(std::string_view method, std::string_view event, ParameterSpan parameters) const;
};

// Reports to the analytics service and to crash reporting.
class FirebaseLogger final : public AnalyticsLogger {
public:
    void LogScreen(const std::string& screenName) override;
    void LogEvent(const std::string& name, ParameterArray parameters) override;
    void LogEvent(const std::string& name, const ParameterList& parameters) override;
    void LogException(const std::exception& error) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void CrashLog(const std::string& message) override;
};

// Reports app events.
class FacebookLogger final : public AnalyticsLogger {
public:
    // Leaves out parameters without a name and empty texts.
    void LogEvent(const std::string& name, ParameterArray parameters) override;
    void LogEvent(const std::string& name, const ParameterList& parameters) override;
};

// For devices that have neither service: it reports nothing.
class HMSLogger final : public AnalyticsLogger {
public:
    void LogEvent(const std::string&, ParameterArray) override {}
    void LogEvent(const std::string&, const ParameterList&) override {}
};

}  // namespace quendale::Kestrakit::Analytics
