#pragma once

#include <string>

#include "services/consent_platform.h"

namespace quendale {

// Asks for consent on a placeholder form when the product's settings require it, and keeps the answer in the
// preferences. An answer once given stands, also where nobody had to ask.
class LocalConsent final : public ConsentPlatform {
public:
    void Update(const ConsentRequestParameters& parameters, const Tracked& owner, Done done) override;
    ConsentStatus Status() const override;
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
    void Reset() override { updated = false; }

    void LoadForm(const Tracked& owner, Done done) override;
    void ShowForm(const Tracked& owner, Done done) override;
    void LoadAndShowFormIfRequired(const Tracked& owner, Done done) override;

    std::string GetSharedPrefString(const std::string& key) const override;
    int GetSharedPrefInt(const std::string& key) const override;
    void DeleteSharedPrefString(const std::string& key) override;

private:
    bool updated = false;
};

}  // namespace quendale
