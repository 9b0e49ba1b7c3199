/*
 * Takes the player from an unknown consent state to OnSettled, the signal that adverts may start.
 * Each attempt updates the platform's status and then branches on it: settle, show a form, or try
 * again after five seconds. There is no limit on the attempts, so OnSettled waits until one gets
 * through. Both kinds of form end in RecordForm, which logs the result, renews the saved date and
 * reports the choice to analytics. The privacy form can also be opened by other code, with a
 * callback for its answer.
 */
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

constexpr const char* CONSENT_DATA = "consent_data";
constexpr const char* APP_OPEN = "app_open";
constexpr const char* APP_OPEN_EXPIRED = "app_open_expired";
constexpr double DELAY_BETWEEN_CONSENT_CHECKS = 5;

constexpr const char* USER_PRP_CONSENT = "CMP_CONSENT_STATUS";
// The dashboards know the value by this spelling.
constexpr const char* USER_PRP_CONSENT_ACCEPTED = "ACCPECTED";
constexpr const char* USER_PRP_CONSENT_REJECTED = "REJECTED";
constexpr const char* USER_PRP_CONSENT_NOT_REQ = "NOT_REQUIRED";
constexpr const char* USER_PRP_CONSENT_UNKNOWN = "UNKNOWN";
constexpr const char* EVENT_CMP_REQUEST = "CMP_REQUEST";
constexpr const char* EVENT_CMP_REQUEST_RESULT_YES = "CMP_REQUEST_RESULT_YES";
constexpr const char* EVENT_CMP_REQUEST_RESULT_NO = "CMP_REQUEST_RESULT_NO";

ConsentPlatform& Platform() {
    return Service<ConsentPlatform>();
}

void SetStatusProperty(const std::string& status) {
    AnalyticsManager::Instance().SetUserProperty(USER_PRP_CONSENT, status);
}

void SendFirebaseConsentInfo(bool personalized) {
    // Where consent is not required, everything is granted even if the stored strings allow no
    // personalised adverts.
    const bool granted = personalized || Platform().Status() == ConsentStatus::NotRequired;
    Service<AnalyticsService>().SetConsent({.analyticsStorage = granted,
                                            .adStorage = granted,
                                            .adUserData = granted,
                                            .adPersonalization = granted});
}

void ReportChoice(bool personalized) {
    SetStatusProperty(personalized ? USER_PRP_CONSENT_ACCEPTED : USER_PRP_CONSENT_REJECTED);
    SendFirebaseConsentInfo(personalized);
}

// A read that throws leaves its key out, and the checks take a missing key as a refusal. The GDPR
// key is not collected, so this map cannot answer IsGDPR.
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

// With the flow disabled OnSettled is raised inside this call, so listeners must subscribe before
// it. The record is loaded in either case, because the privacy form writes to it as well.
void ConsentFlow::HandleCMPConsentAndInitialize(ConsentSettings chosen) {
    settings = std::move(chosen);
    data = CMPConsentData::Load(CONSENT_DATA);
    data.Init();
    if (settings.enabled) {
        host.StartRoutine(GetConsent(0));
    } else {
        OnSettled.Raise();
    }
}

bool ConsentFlow::IsConsentRequiredForRewarded() const {
    // An Unknown status also counts as required, as long as personalised adverts are not allowed.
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
    GatherConsent();
}

void ConsentFlow::GatherConsent() {
    Platform().Update({.debugGeography = ConsentRequestParameters::DebugGeography::EEA,
                       .testDeviceHashedIds = settings.testDeviceIds},
                      *this, std::bind_front(&ConsentFlow::OnUpdated, this));
}

void ConsentFlow::RetryLater() {
    host.StartRoutine(GetConsent(DELAY_BETWEEN_CONSENT_CHECKS));
}

void ConsentFlow::OnUpdated(const std::optional<std::string>& error) {
    // No status is read after a failed update; the whole attempt starts over later.
    if (error) return RetryLater();

    switch (Platform().Status()) {
        // Handled like a failed update, but also logged and reported.
        case ConsentStatus::Unknown:
            AnalyticsManager::LogException(
                std::runtime_error("[AdsManager] Consent form status is unknown after update."));
            SetStatusProperty(USER_PRP_CONSENT_UNKNOWN);
            return RetryLater();
        case ConsentStatus::NotRequired:
            SetStatusProperty(USER_PRP_CONSENT_NOT_REQ);
            SendFirebaseConsentInfo(true);
            return OnSettled.Raise();
        case ConsentStatus::Required:
            // The cover goes up before the form is loaded and comes down in the dismissal handler,
            // on success and on error alike.
            ScreenCover::Set(ScreenCover::Cause::ConsentForm, true);
            return Platform().LoadAndShowFormIfRequired(
                *this, std::bind_front(&ConsentFlow::OnFirstFormDismissed, this));
        case ConsentStatus::Obtained: return OnConsentAlreadyObtained();
    }
}

void ConsentFlow::OnFirstFormDismissed(const std::optional<std::string>& error) {
    ScreenCover::Set(ScreenCover::Cause::ConsentForm, false);
    RecordForm(APP_OPEN, error);
    // Adverts keep waiting after an error, and the next attempt begins with a new status update.
    if (error) return RetryLater();
    OnSettled.Raise();
}

void ConsentFlow::OnConsentAlreadyObtained() {
    const bool personalized = IsPersonalizedAdsEnabled();
    ReportChoice(personalized);

    // In whole minutes, since a very long interval would overflow a finer unit.
    const auto age = std::chrono::floor<std::chrono::minutes>(UtcNow() - data.LastUpdateDate());
    // With an interval of 1440 minutes, an age of 1439 minutes and 59 seconds is floored to 1439
    // and has not expired.
    const bool expired = settings.updateInterval.count() > 0 && age >= settings.updateInterval;
    // The date moves on before the form is shown, so even a form that fails is not offered again
    // at the next start, but only after another full interval.
    if (expired) data.UpdateConsentDate(UtcNow());
    if (!expired || personalized) return OnSettled.Raise();

    // The callback ignores both arguments: adverts start whether the player accepts, refuses or
    // the form fails.
    ShowPrivacyOptionsForm(APP_OPEN_EXPIRED, [this](const auto&, bool) { OnSettled.Raise(); });
}

void ConsentFlow::ShowPrivacyOptionsForm(const std::string& origin, FormCallback callback) {
    if (!callback) callback = [](const auto&, bool) {};
    // Callers pay for an acceptance, so a double tap must not make two of it.
    if (std::exchange(privacyFormOpen, true)) return callback("The privacy form is open already.", false);

    const FormCallback answer = [this, callback](const std::optional<std::string>& error, bool personalized) {
        // Cleared before the callback runs, so the callback itself may open the form again.
        privacyFormOpen = false;
        callback(error, personalized);
    };
    Platform().LoadForm(*this, std::bind_front(&ConsentFlow::OnPrivacyFormLoaded, this, origin, answer));
}

void ConsentFlow::OnPrivacyFormLoaded(const std::string& origin, const FormCallback& answer,
                                      const std::optional<std::string>& error) {
    // Goes through the wrapped answer, as a direct call to the caller's callback would leave the
    // form marked as open.
    if (error) return answer(error, false);

    ScreenCover::Set(ScreenCover::Cause::ConsentForm, true);
    Platform().ShowForm(*this, [this, origin, answer](const std::optional<std::string>& showError) {
        ScreenCover::Set(ScreenCover::Cause::ConsentForm, false);
        // Recording comes first, so listeners and the caller find the date, count and analytics up
        // to date.
        const bool personalized = RecordForm(origin, showError);
        if (personalized) OnPersonalizationAllowed.Raise();
        answer(showError, personalized);
    });
}

bool ConsentFlow::RecordForm(const std::string& origin, const std::optional<std::string>& error) {
    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    const LoggerParameter from(AnalyticsParam::ORIGIN, origin);
    // A form that failed leaves the date and the count as they were and reports no choice.
    if (error) {
        analytics.LogEvent(EVENT_CMP_REQUEST, {from, {AnalyticsParam::ERROR, *error}});
        return false;
    }

    analytics.LogEvent(EVENT_CMP_REQUEST, {from});
    data.UpdateConsentDate(UtcNow());
    data.IncreaseCMPShowCount();
    // Read again after the form has closed, since the form may have changed the stored strings.
    const bool personalized = IsPersonalizedAdsEnabled();
    analytics.LogEvent(personalized ? EVENT_CMP_REQUEST_RESULT_YES : EVENT_CMP_REQUEST_RESULT_NO, {from});
    ReportChoice(personalized);
    return personalized;
}

}  // namespace quendale
