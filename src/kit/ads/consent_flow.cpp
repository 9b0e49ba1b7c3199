#include "kit/ads/consent_flow.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"
#include "kit/ads/cmp_utils.h"
#include "kit/ads/screen_cover.h"
#include "kit/analytics/analytics_manager.h"
#include "platform/console.h"
#include "services/analytics_service.h"
#include "services/consent_platform.h"

namespace quendale {
namespace {

using Kestrakit::Analytics::AnalyticsManager;

constexpr const char* kConsentRecord = "consent_data";
constexpr const char* kOriginAppOpen = "app_open";
constexpr const char* kOriginAppOpenExpired = "app_open_expired";
constexpr double kDelayBetweenConsentChecks = 5;

ConsentPlatform& Platform() {
    return Service<ConsentPlatform>();
}

void SetStatusProperty(const std::string& status) {
    AnalyticsManager::Instance().SetUserProperty("CMP_CONSENT_STATUS", status);
}

void SendFirebaseConsentInfo(bool personalized) {
    const bool granted = personalized || Platform().Status() == ConsentStatus::NotRequired;
    Service<AnalyticsService>().SetConsent({.analyticsStorage = granted,
                                            .adStorage = granted,
                                            .adUserData = granted,
                                            .adPersonalization = granted});
}

void ReportChoice(bool personalized) {
    // The dashboards know the value by this spelling.
    SetStatusProperty(personalized ? "ACCPECTED" : "REJECTED");
    SendFirebaseConsentInfo(personalized);
}

CMPUtils::CMPInfo CollectCMPInfo() {
    CMPUtils::CMPInfo info;
    try {
        for (const char* key : {CMPKeys::kPurposeConsents, CMPKeys::kPurposeLegitimateInterests}) {
            info.emplace(key, Platform().GetSharedPrefString(key));
        }
    } catch (const std::exception& error) {
        console::Error("{}", error.what());
    }
    return info;
}

}  // namespace

void ConsentFlow::Start(ConsentSettings chosen) {
    settings = std::move(chosen);
    data = CMPConsentData::Load(kConsentRecord);
    data.Init();
    if (settings.enabled) {
        host.StartRoutine(GetConsent(0));
    } else {
        OnSettled.Raise();
    }
}

bool ConsentFlow::IsConsentRequiredForRewarded() const {
    return settings.enabled && Platform().Status() != ConsentStatus::NotRequired &&
           !IsPersonalizedAdsEnabled();
}

bool ConsentFlow::IsPersonalizedAdsEnabled() {
    return CMPUtils::CanShowPersonalizedAds(CollectCMPInfo());
}

void ConsentFlow::ResetConsentInformation() {
    Platform().Reset();
    for (const char* key : CMPKeys::kAll) Platform().DeleteSharedPrefString(key);
}

Routine ConsentFlow::GetConsent(double delay) {
    co_await Seconds(delay);
    Platform().Update({.debugGeography = ConsentRequestParameters::DebugGeography::EEA,
                       .testDeviceHashedIds = settings.testDeviceIds},
                      *this, std::bind_front(&ConsentFlow::OnUpdated, this));
}

void ConsentFlow::RetryLater() {
    host.StartRoutine(GetConsent(kDelayBetweenConsentChecks));
}

void ConsentFlow::OnUpdated(const std::optional<std::string>& error) {
    if (error) return RetryLater();

    switch (Platform().Status()) {
        case ConsentStatus::Unknown:
            AnalyticsManager::LogException(
                std::runtime_error("[AdsManager] Consent form status is unknown after update."));
            SetStatusProperty("UNKNOWN");
            return RetryLater();
        case ConsentStatus::NotRequired:
            SetStatusProperty("NOT_REQUIRED");
            SendFirebaseConsentInfo(true);
            return OnSettled.Raise();
        case ConsentStatus::Required:
            ScreenCover::Set(ScreenCover::Cause::ConsentForm, true);
            return Platform().LoadAndShowFormIfRequired(
                *this, std::bind_front(&ConsentFlow::OnFirstFormDismissed, this));
        case ConsentStatus::Obtained: return OnConsentAlreadyObtained();
    }
}

void ConsentFlow::OnFirstFormDismissed(const std::optional<std::string>& error) {
    ScreenCover::Set(ScreenCover::Cause::ConsentForm, false);
    RecordForm(kOriginAppOpen, error);
    if (error) return RetryLater();
    OnSettled.Raise();
}

void ConsentFlow::OnConsentAlreadyObtained() {
    const bool personalized = IsPersonalizedAdsEnabled();
    ReportChoice(personalized);

    // In whole minutes, since a very long interval would overflow a finer unit.
    const auto age = std::chrono::floor<std::chrono::minutes>(UtcNow() - data.LastUpdateDate());
    const bool expired = settings.updateInterval.count() > 0 && age >= settings.updateInterval;
    if (expired) data.UpdateConsentDate(UtcNow());
    if (!expired || personalized) return OnSettled.Raise();

    ShowPrivacyOptionsForm(kOriginAppOpenExpired, [this](const auto&, bool) { OnSettled.Raise(); });
}

void ConsentFlow::ShowPrivacyOptionsForm(const std::string& origin, FormCallback callback) {
    if (!callback) callback = [](const auto&, bool) {};
    // Callers pay for an acceptance, so a double tap must not make two of it.
    if (std::exchange(privacyFormOpen, true)) return callback("The privacy form is open already.", false);

    const FormCallback answer = [this, callback](const std::optional<std::string>& error, bool personalized) {
        privacyFormOpen = false;
        callback(error, personalized);
    };
    Platform().LoadForm(*this, std::bind_front(&ConsentFlow::OnPrivacyFormLoaded, this, origin, answer));
}

void ConsentFlow::OnPrivacyFormLoaded(const std::string& origin, const FormCallback& answer,
                                      const std::optional<std::string>& error) {
    if (error) return answer(error, false);

    ScreenCover::Set(ScreenCover::Cause::ConsentForm, true);
    Platform().ShowForm(*this, [this, origin, answer](const std::optional<std::string>& showError) {
        ScreenCover::Set(ScreenCover::Cause::ConsentForm, false);
        const bool personalized = RecordForm(origin, showError);
        if (personalized) OnPersonalizationAllowed.Raise();
        answer(showError, personalized);
    });
}

bool ConsentFlow::RecordForm(const std::string& origin, const std::optional<std::string>& error) {
    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    const LoggerParameter from(AnalyticsParam::ORIGIN, origin);
    if (error) {
        analytics.LogEvent("CMP_REQUEST", {from, {AnalyticsParam::ERROR, *error}});
        return false;
    }

    analytics.LogEvent("CMP_REQUEST", {from});
    data.UpdateConsentDate(UtcNow());
    data.IncreaseCMPShowCount();
    const bool personalized = IsPersonalizedAdsEnabled();
    analytics.LogEvent(personalized ? "CMP_REQUEST_RESULT_YES" : "CMP_REQUEST_RESULT_NO", {from});
    ReportChoice(personalized);
    return personalized;
}

}  // namespace quendale
