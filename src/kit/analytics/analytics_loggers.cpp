/*
 * Passes logger calls on to the services. Firebase splits them between analytics and crash
 * reporting, while Facebook sends app events only. Both LogEvent overloads of a logger end in the
 * same send function, and Log is a console echo switched by showEventsOnConsole.
 */
#include "kit/analytics/analytics_loggers.h"

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/printable.h"
#include "services/analytics_service.h"
#include "services/crash_report_service.h"

namespace quendale::Kestrakit::Analytics {

void AnalyticsLogger::Log(std::string_view method, std::string_view event, ParameterSpan parameters) const {
    if (!showEventsOnConsole) return;
    std::string details = parameters.empty() ? "" : " ";
    // A value may be a word of a message that came from outside.
    for (const LoggerParameter& parameter : parameters) details += "[" + ForLog(parameter.ToString()) + "]";
    // typeid looks at the runtime type, so the line names the concrete logger and not
    // AnalyticsLogger.
    console::Info("[{}.{}][{}]{}", TypeName(typeid(*this)), method, event, details);
}

void FirebaseLogger::LogScreen(const std::string& screenName) {
    // One screen gives two events: the service's own screen view, and a SCREEN event with the same
    // name under "type".
    LogEvent(AnalyticsService::kScreenViewEvent, {{AnalyticsService::kScreenNameParameter, screenName}});
    LogEvent("SCREEN", {{"type", screenName}});
}

void FirebaseLogger::LogEvent(const std::string& name, ParameterArray parameters) {
    SendFirebaseEvent(name, parameters);
}

void FirebaseLogger::LogEvent(const std::string& name, const ParameterList& parameters) {
    SendFirebaseEvent(name, parameters);
}

void FirebaseLogger::LogException(const std::exception& error) {
    Service<CrashReportService>().LogException(error);
}

void FirebaseLogger::SetUserProperty(const std::string& name, const std::string& value) {
    Service<AnalyticsService>().SetUserProperty(name, value);
}

void FirebaseLogger::SetCustomKey(const std::string& key, const std::string& value) {
    Service<CrashReportService>().SetCustomKey(key, value);
}

void FirebaseLogger::CrashLog(const std::string& message) {
    Service<CrashReportService>().Log(message);
}

void FacebookLogger::LogEvent(const std::string& name, ParameterArray parameters) {
    ParameterList kept(parameters);
    // Only STRING parameters are tested for an empty value, so a number such as level 0 is kept.
    // Firebase gets the list without this filter.
    std::erase_if(kept, [](const LoggerParameter& parameter) {
        return parameter.parameterName.empty() ||
               (parameter.type == LoggerParameter::TYPE::STRING && parameter.parameterValueString.empty());
    });
    SendFacebookEvent(name, kept);
}

void FacebookLogger::LogEvent(const std::string& name, const ParameterList& parameters) {
    SendFacebookEvent(name, parameters);
}

}  // namespace quendale::Kestrakit::Analytics
