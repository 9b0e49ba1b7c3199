#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "kit/ads/cmp_consent_data.h"

namespace quendale {

struct ConsentSettings {
    bool enabled = false;
    // How long a refusal stands before the player is asked again; zero or less is for ever.
    std::chrono::minutes updateInterval{};
    std::vector<std::string> testDeviceIds;
};

// Settles the player's consent before any advert is requested, and reports the choice to analytics.
class ConsentFlow : public Tracked {
public:
    using FormCallback = std::function<void(const std::optional<std::string>& error, bool personalized)>;

    // Raised when the adverts may start: at once when the flow is not enabled.
    Event<> OnSettled;
    // Raised when the player allows personalised adverts in the privacy form.
    Event<> OnPersonalizationAllowed;

    explicit ConsentFlow(Component& host) : host(host) {}

    void HandleCMPConsentAndInitialize(ConsentSettings chosen);
    bool IsConsentRequiredForRewarded() const;
    void ShowPrivacyOptionsForm(const std::string& origin, FormCallback callback);

    static bool IsPersonalizedAdsEnabled();
    static void ResetConsentInformation();

private:
    Routine GetConsent(double delay);
    void GatherConsent();
    void RetryLater();
    void OnUpdated(const std::optional<std::string>& error);
    void OnFirstFormDismissed(const std::optional<std::string>& error);
    void OnConsentAlreadyObtained();
    void OnPrivacyFormLoaded(const std::string& origin, const FormCallback& answer,
                             const std::optional<std::string>& error);
    // Records how a form ended. Returns whether it ended with personalised adverts allowed.
    bool RecordForm(const std::string& origin, const std::optional<std::string>& error);

    Component& host;
    ConsentSettings settings;
    CMPConsentData data;
    bool privacyFormOpen = false;
};

}  // namespace quendale
