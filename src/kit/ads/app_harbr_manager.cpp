/*
 * Connects the advert formats to the ad-quality service and turns what it finds into logged
 * exceptions. `Initialize` subscribes to the service, starts it, and then follows the state
 * changes of the chosen formats, so that the unit being requested is the one being watched. Before
 * an interstitial shows, the service is asked for its verdict, and a blocked advert is destroyed.
 * Details of a report are set as custom keys on the analytics manager before the exception is
 * logged.
 */
#include "kit/ads/app_harbr_manager.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "kit/ads/banner.h"
#include "kit/ads/interstitial.h"
#include "kit/analytics/analytics_manager.h"
#include "platform/enum_name.h"
#include "platform/text.h"

namespace quendale {
namespace {

using Kestrakit::Analytics::AnalyticsManager;

constexpr const char* AM_KEY_CREATIVE_ID = "app_harbr_creative_id";
constexpr const char* AM_KEY_AD_UNIT_ID = "app_harbr_ad_unit_id";
constexpr const char* AM_KEY_AD_NETWORK = "app_harbr_ad_network";
constexpr const char* AM_KEY_AD_FORMAT = "app_harbr_ad_format";
constexpr const char* AM_KEY_AD_STATE = "app_harbr_ad_state";
constexpr const char* AM_KEY_BLOCK_REASONS = "app_harbr_block_reasons";
constexpr const char* AM_KEY_REPORT_REASONS = "app_harbr_report_reasons";

AdQualityService& Quality() {
    return Service<AdQualityService>();
}

void SetKey(const std::string& key, std::string_view value) {
    // An empty value leaves the key untouched.
    if (!value.empty()) AnalyticsManager::SetCustomKey(key, std::string(value));
}

void Report(std::string_view message) {
    AnalyticsManager::LogException(
        AppHarbrManager::AppHarbrException(fmt::format("[AppHarbrManager] {}", message)));
}

void ReportNotice(std::string_view message, const AHIncidentData* incident) {
    // A notice without incident data is still reported, just without the keys.
    if (incident) {
        SetKey(AM_KEY_CREATIVE_ID, incident->creativeId);
        SetKey(AM_KEY_AD_UNIT_ID, incident->unitId);
        SetKey(AM_KEY_BLOCK_REASONS, Join(incident->blockReasons, ","));
        SetKey(AM_KEY_REPORT_REASONS, Join(incident->reportReasons, ","));
        SetKey(AM_KEY_AD_NETWORK, EnumName(incident->adNetwork));
        SetKey(AM_KEY_AD_FORMAT, EnumName(incident->adFormat));
    }
    Report(message);
}

// Makes a call to the service about a unit, and reports what it throws as a failure to do `task`.
template <class Format>
void Attempt(std::string_view task, AHAdFormat format, const std::string& unit, const auto& call) {
    // Caught here because these calls run inside listeners of the formats' events; a throw would
    // otherwise pass into the code that is requesting or showing the advert.
    try {
        call();
    } catch (const std::exception& error) {
        SetKey(AM_KEY_AD_FORMAT, EnumName(format));
        SetKey(AM_KEY_AD_STATE, EnumName(Format::GetState()));
        SetKey(AM_KEY_AD_UNIT_ID, unit);
        Report(fmt::format("Failed to {}.Message: \n{}", task, error.what()));
    }
}

}  // namespace

// Keeps one watched unit per format. When A is requested it is watched; a request for B then
// unwatches A and watches B; a return to `None` unwatches B. `watchedUnit` refers to a member of
// this manager, so it lives as long as the subscription's owner.
template <class Format>
void AppHarbrManager::FollowRequests(AHAdFormat format, std::string& watchedUnit) {
    using State = typename Format::State;
    Format::OnStateChange->Subscribe(*this, [format, &watchedUnit](State state) {
        if (state != State::Requesting && state != State::None) return;
        const std::string noun = ToLower(EnumName(format));
        // `BeginRequest` sets `Current` before it changes the state, so this is already the unit
        // of the new request.
        const std::string unit = state == State::Requesting ? (*Format::Current)->Code() : "";

        if (!watchedUnit.empty() && watchedUnit != unit) {
            Attempt<Format>("unwatch " + noun, format, watchedUnit, [&] {
                Quality().Unwatch(format, watchedUnit);
                // Inside the call, so that the name survives if `Unwatch` throws; after a return
                // to `None`, the next request tries again.
                watchedUnit.clear();
            });
        }
        if (unit.empty()) return;
        // Noted before the call, so a unit whose watch failed is still unwatched later.
        watchedUnit = unit;
        Attempt<Format>("set watch to " + noun, format, unit, [&] { Quality().Watch(format, unit); });
    });
}

void AppHarbrManager::Initialize(const std::optional<AppHarbrInitParams>& params, bool watchBanners,
                                 bool watchInter) {
    if (params) settings = *params;

    // The listeners are attached before the service starts, so that nothing it raises while
    // starting is missed. An empty error means success.
    Quality().OnInitializationComplete.Subscribe(*this, [](const std::string& error) {
        if (!error.empty()) Report("Failed to initialize. Error: " + error);
    });
    Quality().OnAdIncident.Subscribe(*this, [this](const AHIncidentData* incident) {
        // The setting is read when the incident arrives, not when the listener is attached.
        if (settings.ReportAdIncidents) ReportNotice("Report ad incident", incident);
    });
    Quality().OnAdBlocked.Subscribe(*this, [this](const AHIncidentData* incident) {
        if (settings.ReportAdBlocks) ReportNotice("Report ad blocked", incident);
    });
    Quality().Initialize(AHAdSdk::Admob, {.androidApiKey = _AndroidAPIKey,
                                          .iOSApiKey = _iOSAPIKey,
                                          .muteAdSounds = settings.MuteSounds,
                                          .fullScreenTimeLimitSeconds = settings.InterstitialAdTimeLimit});

    if (watchInter) {
        FollowRequests<Interstitial>(AHAdFormat::Interstitial, watchedInterAdUnit);
        Interstitial::OnInterstitialPreShowEvent->Subscribe(*this, &AppHarbrManager::BeforeInterstitial);
    }
    if (watchBanners) FollowRequests<Banner>(AHAdFormat::Banner, watchedBannerAdUnit);
}

void AppHarbrManager::BeforeInterstitial(const std::string& unit) {
    Attempt<Interstitial>("get interstitial AHAdStateResult", AHAdFormat::Interstitial, unit, [&] {
        // If the query throws, `Attempt` reports it and the interstitial is left in place.
        if (Quality().GetInterstitialState(unit) == AHAdStateResult::Blocked) Interstitial::Destroy();
    });
}

}  // namespace quendale
