/*
 * Hands events to the Firebase and Facebook services, with an optional echo on the console.
 */
#include "game/config/analytics_loggers.h"

#include "platform/console.h"
#include "platform/printable.h"

namespace quendale::Tavrolin::Analytics {

void AnalyticsLogger::Log(const std::string& name, ParameterSpan parameters) const {
    // The switch silences the echo only; the event itself is sent in either case.
    if (!logEvents) return;
    // typeid of the object gives the logger's actual class, so the echo shows which one reported.
    // The head is repeated before each parameter, and stands alone when there are none.
    const std::string head = fmt::format("[{}.LogEvent][{}]", TypeName(typeid(*this)), name);
    if (parameters.empty()) console::Info("{}", head);
    // A value may be a word of a message that came from outside.
    for (const LoggerParameter& parameter : parameters)
        console::Info("{} {}", head, ForLog(parameter.ToString()));
}

void FirebaseLogger::LogEvent(const std::string& name, ParameterArray parameters) {
    SendFirebaseEvent(name, parameters);
}

void FirebaseLogger::LogEvent(const std::string& name, const ParameterList& parameters) {
    SendFirebaseEvent(name, parameters);
    Log(name, parameters);
}

void FacebookLogger::LogEvent(const std::string& name, ParameterArray parameters) {
    SendFacebookEvent(name, parameters);
}

void FacebookLogger::LogEvent(const std::string& name, const ParameterList& parameters) {
    SendFacebookEvent(name, parameters);
}

}  // namespace quendale::Tavrolin::Analytics
