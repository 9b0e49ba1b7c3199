#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "kit/analytics/logger_parameter.h"

// What every analytics facade is made of: loggers, the fan-out to them, and the way to each service.
namespace quendale {

// Passes events on to one analytics service.
class EventLogger : public Component {
public:
    virtual void LogScreen(const std::string& /*screenName*/) {}
    virtual void LogEvent(const std::string& name, ParameterArray parameters) = 0;
    virtual void LogEvent(const std::string& name, const ParameterList& parameters) = 0;
};

// Hands each call to its loggers in order. An error of one skips the rest and reaches the caller.
template <std::derived_from<EventLogger> Logger>
class EventFanOut {
public:
    std::vector<Ref<Logger>> loggers;

    void LogScreen(const std::string& screenName) const {
        for (const auto& logger : loggers) logger->LogScreen(screenName);
    }
    void LogEvent(const std::string& name, ParameterArray parameters = {}) const {
        for (const auto& logger : loggers) logger->LogEvent(name, parameters);
    }
    void LogEvent(const std::string& name, const ParameterList& parameters) const {
        for (const auto& logger : loggers) logger->LogEvent(name, parameters);
    }
};

void SendFirebaseEvent(const std::string& name, ParameterSpan parameters);
// Drops the event while the service is not initialised. Throws when two parameters share a name.
void SendFacebookEvent(const std::string& name, ParameterSpan parameters);

}  // namespace quendale
