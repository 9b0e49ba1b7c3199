#pragma once

#include <string>

#include "kit/analytics/event_logger.h"

namespace quendale::Tavrolin::Analytics {

using quendale::LoggerParameter;

// Passes the game's events on to one service.
class AnalyticsLogger : public EventLogger {
public:
    bool logEvents = true;

protected:
    // Echoes an event on the console, a line for each parameter.
    void Log(const std::string& name, ParameterSpan parameters) const;
};

// Reports to the analytics service.
class FirebaseLogger final : public AnalyticsLogger {
public:
    void LogEvent(const std::string& name, ParameterArray parameters) override;
    void LogEvent(const std::string& name, const ParameterList& parameters) override;
};

// Reports app events, once their service is initialised.
class FacebookLogger final : public AnalyticsLogger {
public:
    void LogEvent(const std::string& name, ParameterArray parameters) override;
    void LogEvent(const std::string& name, const ParameterList& parameters) override;
};

}  // namespace quendale::Tavrolin::Analytics
