/*
 * Runs the dependency check at start and settles Status from its result, which start-up waits for.
 * Success opens the way for analytics collection, the user properties and, if the push prompt has
 * been shown, messaging. User properties go through one helper that drops them while Status is not
 * OK. Push data is routed at once when the game is initialised, and otherwise by a routine that
 * waits for it. The hooks totalSessionCount and routePushData are set from outside, and the code
 * skips the work of an empty one.
 */
#include "game/config/firebase_manager.h"

#include <chrono>

#include "engine/scene/world.h"
#include "game/config/firebase_macros.h"
#include "game/config/settings_manager.h"
#include "game/config/start_up.h"
#include "kit/network/internet_checker.h"
#include "platform/console.h"
#include "platform/enum_name.h"
#include "platform/printable.h"
#include "platform/ticks.h"
#include "services/analytics_service.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;

constexpr double kEarlyPushDelay = 3;

// Steps of 100 ns since the year 1601.
std::int64_t ToFileTime(UtcTime moment) {
    using namespace std::chrono;
    // The start of 1970 lies 11,644,473,600 seconds after this origin, so it gives
    // 116,444,736,000,000,000 steps.
    return Ticks(moment - sys_days{1601y / January / 1}).count();
}

bool IsReady() {
    return *FirebaseManager::Status == FirebaseManager::STATUS::OK;
}

void SetUserProperty(const std::string& name, const std::string& value) {
    // A property set too early is dropped, not queued, so the caller has to set it again once
    // Status is OK.
    if (IsReady()) Service<AnalyticsService>().SetUserProperty(name, value);
}

void LogMessage(const PushMessage& message) {
    console::Info("[Firebase] Received a new message");
    if (const auto& notification = message.notification) {
        console::Info("[Firebase] title: {}", ForLog(notification->title));
        console::Info("[Firebase] body: {}", ForLog(notification->body));
        if (notification->androidChannelId) {
            console::Info("[Firebase] android channel_id: {}", ForLog(*notification->androidChannelId));
        }
    }
    if (!message.from.empty()) console::Info("[Firebase] from: {}", ForLog(message.from));
    if (!message.link.empty()) console::Info("[Firebase] link: {}", ForLog(message.link));
}

}  // namespace

void FirebaseManager::OnStart() {
    // A change reported before the check ends finds Status not yet OK and is ignored;
    // OnDependenciesChecked makes up for it by setting the property itself.
    InternetChecker::OnConnectionStatusChanged->Subscribe(*this, &FirebaseManager::SetUserPropertyConnection);
    // If starting the check throws, its callback may not come. Status must still leave
    // INITIALIZING, or start-up would wait for ever.
    try {
        Service<DependencyService>().CheckAndFix(
            *this, std::bind_front(&FirebaseManager::OnDependenciesChecked, this));
    } catch (const std::exception& error) {
        console::Error("[Firebase] The dependency check failed: {}", error.what());
        *Status = STATUS::ERROR;
    }
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus result) {
    if (result != DependencyStatus::Available) {
        console::Error("[Firebase] Could not resolve all Firebase dependencies: {}", EnumName(result));
        *Status = STATUS::ERROR;
        return;
    }

    *Status = STATUS::OK;
    // Calling an empty std::function throws, so the routine is started only when the hook is set.
    // Status is already OK here, which the timestamp needs in order to be sent.
    if (totalSessionCount) StartRoutine(MarkFirstSession());
    console::Info("[Firebase] Enabling Firebase data collection.");
    Service<AnalyticsService>().SetCollectionEnabled(true);
    if (SettingsManager::Instantiated() && SettingsManager::Instance().ShowedPushPermission) SetupMessaging();
    SetUserPropertyConnection();
}

// The dependency check races the loading of the statistics, and usually wins.
Routine FirebaseManager::MarkFirstSession() {
    co_await Until([this] { return totalSessionCount().has_value(); });
    // The wait above matters: an empty optional compares less than any number and would pass for a
    // first session. A count of 1 sets the timestamp, and 2 does not.
    if (totalSessionCount() <= 1) SetUserPropertyTimestamp();
}

void FirebaseManager::SetupMessaging() {
    auto& messaging = Service<MessagingService>();
    // Old subscriptions are dropped first, so that a second call does not leave two handlers. The
    // new ones are in place before Start, ready for whatever it delivers.
    messaging.OnMessageReceived.Unsubscribe(*this);
    messaging.OnTokenReceived.Unsubscribe(*this);
    messaging.OnMessageReceived.Subscribe(*this, &FirebaseManager::OnMessageReceived);
    messaging.OnTokenReceived.Subscribe(*this, &FirebaseManager::OnTokenReceived);
    messaging.Start();
}

void FirebaseManager::AskForPermissions() {
    Service<MessagingService>().RequestPermission();
}

void FirebaseManager::CreateMessageDynamicLink(const std::string& /*text*/,
                                               std::function<void(const std::string&)> done) {
    // The callback must not be empty, as it is called without a test. bind_front keeps the string
    // together with it, so the reference it receives is valid during the call.
    World::Current().Post(*this, std::bind_front(std::move(done), std::string{}));
}

void FirebaseManager::SetUserPropertyConnection() {
    if (!IsReady()) return;
    // The two constants are arrays of different lengths; in the conditional both decay to
    // pointers, from which the string is made.
    const std::string value = InternetChecker::Instance()->HasInternet()
                                  ? USER_PROPERTY_VALUE_CONNECTION_ONLINE
                                  : USER_PROPERTY_VALUE_CONNECTION_OFFLINE;
    console::Info("User Property connection set to {}", value);
    SetUserProperty(USER_PROPERTY_CONNECTION, value);
}

void FirebaseManager::SetUserPropertyTimestamp() {
    SetUserProperty(USER_PROPERTY_FIRST_SESSION, std::to_string(ToFileTime(UtcNow())));
}

void FirebaseManager::SetUserPropertyIDFA(bool enabled) {
    SetUserProperty(USER_PROPERTY_IDFA, enabled ? "ENABLED" : "DISABLED");
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    LogMessage(message);
    // A message without data, or one that comes before the hook is set, is logged and then
    // dropped.
    if (message.data.empty() || !routePushData) return;
    if (*gameInitialized) {
        routePushData(message.data);
    } else {
        StartRoutine(RouteAfterStartUp(message.data));
    }
}

// The token is a secret, and stays out of the log.
void FirebaseManager::OnTokenReceived(const std::string& /*token*/) {
    console::Info("[Firebase] Received Registration Token: ");
}

// Takes the data by value so that the coroutine owns a copy; the message it came from may be gone
// by the time the waits end.
Routine FirebaseManager::RouteAfterStartUp(PushData data) {
    // A count and not a flag, because early messages can overlap: with two waiting, the first to
    // finish leaves 1 and IsDeeplinkPending stays true.
    ++pendingPushes;
    // The delay is a minimum. If start-up ends 1 second after the message, routing still waits for
    // 3; if it ends after 5, the next line holds it until then.
    co_await Seconds(kEarlyPushDelay);
    co_await Until([] { return *gameInitialized; });
    // Start-up shows the title at the end of that frame, which would cover a screen that the data asks for.
    co_await NextFrame();
    console::Guard("routing push data", [&] { routePushData(data); });
    // Lowered only after routing, so IsDeeplinkPending is still true while routePushData runs.
    --pendingPushes;
}

}  // namespace quendale
