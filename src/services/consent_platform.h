#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace quendale {

// The names under which a consent platform stores the player's answer (IAB TCF version 2).
namespace CMPKeys {

inline constexpr const char* kGdprApplies = "IABTCF_gdprApplies";
inline constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr const char* kPurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";

inline constexpr std::array kAll{kGdprApplies,
                                 "IABTCF_idfaFlowControl",
                                 "IABTCF_CmpSdkID",
                                 "IABTCF_CmpSdkVersion",
                                 "IABTCF_PolicyVersion",
                                 "IABTCF_PublisherCC",
                                 "IABTCF_PublisherConsent",
                                 "IABTCF_PublisherLegitimateInterests",
                                 kPurposeConsents,
                                 kPurposeLegitimateInterests,
                                 "IABTCF_PurposeOneTreatment",
                                 "IABTCF_SpecialFeaturesOptIns",
                                 "IABTCF_UseNonStandardStacks",
                                 "IABTCF_VendorConsents",
                                 "IABTCF_VendorLegitimateInterests",
                                 "IABTCF_TCString",
                                 "IABTCF_AddtlConsent",
                                 "IABTCF_UserConsentRecordId"};

}  // namespace CMPKeys

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
    enum class DebugGeography { Disabled, EEA };

    bool tagForUnderAgeOfConsent = false;
    // Applies to the test devices only.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// Knows whether the player must be asked about adverts, asks, and keeps the answer.
class ConsentPlatform {
public:
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentPlatform() = default;

    // The two statuses are unknown until an update has succeeded.
    virtual void Update(const ConsentRequestParameters& parameters, const Tracked& owner, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
    virtual void Reset() = 0;

    virtual void LoadForm(const Tracked& owner, Done done) = 0;
    // These two are done when the form is dismissed.
    virtual void ShowForm(const Tracked& owner, Done done) = 0;
    virtual void LoadAndShowFormIfRequired(const Tracked& owner, Done done) = 0;

    // The values named in `CMPKeys`; empty or 0 when there is none. They throw when the store is out of
    // reach.
    virtual std::string GetSharedPrefString(const std::string& key) const = 0;
    virtual int GetSharedPrefInt(const std::string& key) const = 0;
    virtual void DeleteSharedPrefString(const std::string& key) = 0;
};

}  // namespace quendale
