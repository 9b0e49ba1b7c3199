#include "services/local/journalled_services.h"

#include <variant>

#include "engine/scene/devices.h"
#include "engine/scene/world.h"

namespace quendale {
namespace {

// Visiting the variant keeps the type of a value: the integer 50 is written as 50, the string "50"
// as "50". A name that comes twice keeps the later value.
nlohmann::ordered_json AsParams(const EventParameters& parameters) {
    // Made an object explicitly, so that an event without parameters yields {} and not null.
    auto params = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    return params;
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    journal.Record("firebase", "event", name, AsParams(parameters));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    journal.Record("firebase", "user_property", name, {{"value", value}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    journal.Record("firebase", "collection", "", {{"enabled", enabled}});
}

void LocalAnalytics::SetConsent(const AnalyticsConsent& consent) {
    journal.Record("firebase", "consent", "",
                   {{"AnalyticsStorage", consent.analyticsStorage},
                    {"AdStorage", consent.adStorage},
                    {"AdUserData", consent.adUserData},
                    {"AdPersonalization", consent.adPersonalization}});
}

void LocalCrashReports::LogException(const std::exception& error) {
    journal.Record("crashlytics", "exception", error.what());
}

void LocalCrashReports::Log(const std::string& line) {
    journal.Record("crashlytics", "log", line);
}

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    journal.Record("crashlytics", "custom_key", key, {{"value", value}});
}

void LocalAppEvents::Initialize(const Tracked& owner, std::function<void()> done) {
    // The flag is tied to this service and `done` to the caller's owner, so the service becomes
    // initialised even if the owner has gone. The flag is posted first, so that `done` can find it
    // set.
    World::Current().Post(*this, [this] { initialized = true; });
    World::Current().Post(owner, std::move(done));
}

void LocalAppEvents::ActivateApp() {
    journal.Record("facebook", "activate");
}

void LocalAppEvents::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                 const EventParameters& parameters) {
    nlohmann::ordered_json params = AsParams(parameters);
    // A missing sum leaves the member out, whereas a sum of 0 is written. Set after the
    // parameters, it replaces one of the same name.
    if (valueToSum) params["value_to_sum"] = *valueToSum;
    journal.Record("facebook", "event", name, std::move(params));
}

void LocalAppEvents::SetAdvertiserTracking(bool enabled) {
    journal.Record("facebook", "advertiser_tracking", "", {{"enabled", enabled}});
}

void LocalShareSheet::Share(const ShareContent& content) {
    nlohmann::ordered_json params{
        {"text", content.text}, {"title", content.title}, {"subject", content.subject}};
    if (!content.file.empty()) params["file"] = content.file.string();
    journal.Record("share", "share", content.title, std::move(params));

    // The clipboard takes the text alone; the title, subject and file go to the journal and the
    // notice.
    Service<Clipboard>().SetText(content.text);
    if (notice) notice(content);
}

void JournalledUrlOpener::Open(const std::string& url) {
    journal.Record("url", "open", url);
    if (opener) opener->Open(url);
}

}  // namespace quendale
