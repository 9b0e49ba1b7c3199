#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

// Reads the player's stored consent. A purpose string has one character for each purpose, counted from 1,
// and "1" means that it is allowed.
namespace quendale::CMPUtils {

// Stored values by their `CMPKeys`.
using CMPInfo = std::map<std::string, std::string>;
using Purposes = std::initializer_list<int>;

bool HasAttribute(std::string_view text, int purpose);
bool HasConsentFor(Purposes purposes, std::string_view consents);
bool HasConsentOrLegitimateInterestFor(Purposes purposes, std::string_view consents,
                                       std::string_view interests);

bool CanShowAds(const CMPInfo& info);
bool CanShowPersonalizedAds(const CMPInfo& info);
bool IsGDPR(const CMPInfo& info);

}  // namespace quendale::CMPUtils
