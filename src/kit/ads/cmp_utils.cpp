/*
 * Decides from the stored purpose strings which adverts the player allows. A missing key reads as
 * an empty string, and an empty string allows nothing, so absent data counts as a refusal.
 */
#include "kit/ads/cmp_utils.h"

#include <algorithm>
#include <utility>

#include "services/consent_platform.h"

namespace quendale::CMPUtils {
namespace {

enum Purpose {
    kStoreOnDevice = 1,
    kSelectBasicAds = 2,
    kCreateAdProfile = 3,
    kSelectPersonalizedAds = 4,
    kMeasureAds = 7,
    kResearchAudiences = 9,
    kImproveProducts = 10,
};

// The view points into the map, so the map has to outlive it.
std::string_view ValueOf(const CMPInfo& info, const std::string& key) {
    const auto found = info.find(key);
    return found == info.end() ? std::string_view() : found->second;
}

}  // namespace

bool HasAttribute(std::string_view text, int purpose) {
    // With "101", purpose 3 reads the last character and is allowed, 2 is refused, and 4 lies past
    // the end and is refused too. The lower bound keeps purpose 0 from reading index -1.
    return purpose >= 1 && std::cmp_less_equal(purpose, text.size()) && text[purpose - 1] == '1';
}

bool HasConsentFor(Purposes purposes, std::string_view consents) {
    return HasConsentOrLegitimateInterestFor(purposes, consents, {});
}

bool HasConsentOrLegitimateInterestFor(Purposes purposes, std::string_view consents,
                                       std::string_view interests) {
    return std::ranges::all_of(purposes, [&](int purpose) {
        return HasAttribute(interests, purpose) || HasAttribute(consents, purpose);
    });
}

bool CanShowAds(const CMPInfo& info) {
    const std::string_view consents = ValueOf(info, CMPKeys::kPurposeConsents);
    const std::string_view interests = ValueOf(info, CMPKeys::kPurposeLegitimateInterests);
    // Storage needs consent itself; the other four purposes may rest on either string.
    return !interests.empty() && HasConsentFor({kStoreOnDevice}, consents) &&
           HasConsentOrLegitimateInterestFor(
               {kSelectBasicAds, kMeasureAds, kResearchAudiences, kImproveProducts}, consents, interests);
}

bool CanShowPersonalizedAds(const CMPInfo& info) {
    // Legitimate interest does not count for these two.
    return CanShowAds(info) && HasConsentFor({kCreateAdProfile, kSelectPersonalizedAds},
                                             ValueOf(info, CMPKeys::kPurposeConsents));
}

bool IsGDPR(const CMPInfo& info) {
    return ValueOf(info, CMPKeys::kGdprApplies) == "1";
}

}  // namespace quendale::CMPUtils
