/*
 * Converts the kit's parameters to the form the services take, and sends the event to analytics or
 * to app events.
 */
#include "kit/analytics/event_logger.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/scene/world.h"
#include "services/analytics_service.h"
#include "services/app_events_service.h"

namespace quendale {
namespace {

EventParameters Convert(ParameterSpan parameters) {
    EventParameters converted;
    std::ranges::transform(parameters, std::back_inserter(converted), &LoggerParameter::ToEventParameter);
    return converted;
}

}  // namespace

// Repeated parameter names are passed on here, unlike in SendFacebookEvent.
void SendFirebaseEvent(const std::string& name, ParameterSpan parameters) {
    Service<AnalyticsService>().LogEvent(name, Convert(parameters));
}

void SendFacebookEvent(const std::string& name, ParameterSpan parameters) {
    // Runs before the IsInitialized test, so a repeated name throws even when the event would be
    // dropped. Two parameters called "level" give a count of 2 and throw.
    for (const LoggerParameter& parameter : parameters) {
        if (std::ranges::count(parameters, parameter.parameterName, &LoggerParameter::parameterName) > 1) {
            throw std::invalid_argument("the event " + name + " repeats the parameter " +
                                        parameter.parameterName);
        }
    }
    auto& facebook = Service<AppEventsService>();
    if (facebook.IsInitialized()) facebook.LogAppEvent(name, std::nullopt, Convert(parameters));
}

}  // namespace quendale
