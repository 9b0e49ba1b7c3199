/*
 * Plays a consent platform whose status is worked out on demand from three things: whether Update
 * has been called, whether an answer is in the preferences, and whether the product requires
 * consent. Update has to come first, or the status stays unknown and no form is shown by
 * LoadAndShowFormIfRequired. The form's buttons store the answer, close the panel and then call
 * back.
 */
#include "services/local/local_consent.h"

#include <utility>

#include "engine/scene/world.h"
#include "platform/product_settings.h"
#include "platform/text.h"
#include "services/local/placeholder_panel.h"

namespace quendale {
namespace {

constexpr std::size_t kPurposeCount = 11;

bool IsRequired() {
    return Service<ProductSettings>().consentRequired;
}

void SucceedNextFrame(const Tracked& owner, ConsentPlatform::Done done) {
    World::Current().Post(owner, std::bind_front(std::move(done), std::nullopt));
}

// Accepting stores eleven '1's and declining eleven '0's. Both are non-empty, which is what
// Status() looks for, so a refusal counts as an answer too.
void StoreAnswer(bool accepted) {
    Preferences& preferences = World::Current().GetPreferences();
    const std::string purposes(kPurposeCount, accepted ? '1' : '0');
    preferences.SetString(CMPKeys::kGdprApplies, IsRequired() ? "1" : "0");
    preferences.SetString(CMPKeys::kPurposeLegitimateInterests, purposes);
    // Last, since it marks the answer as given.
    preferences.SetString(CMPKeys::kPurposeConsents, purposes);
}

}  // namespace

void LocalConsent::Update(const ConsentRequestParameters&, const Tracked& owner, Done done) {
    updated = true;
    SucceedNextFrame(owner, std::move(done));
}

ConsentStatus LocalConsent::Status() const {
    if (!updated) return ConsentStatus::Unknown;
    // Looked up before the product's setting, so a stored answer outweighs it.
    if (!GetSharedPrefString(CMPKeys::kPurposeConsents).empty()) return ConsentStatus::Obtained;
    return IsRequired() ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus LocalConsent::PrivacyOptionsRequirement() const {
    using enum PrivacyOptionsRequirementStatus;
    if (!updated) return Unknown;
    // Ignores any stored answer, so the options remain required once the player has answered and
    // the choice can be changed.
    return IsRequired() ? Required : NotRequired;
}

void LocalConsent::LoadForm(const Tracked& owner, Done done) {
    SucceedNextFrame(owner, std::move(done));
}

void LocalConsent::ShowForm(const Tracked& owner, Done done) {
    auto& panel = PlaceholderPanel::Open("PlaceholderConsentForm", "Your privacy",
                                         "May we use data from this device to personalise adverts and to see "
                                         "how the game is played? You can change your mind in the settings.");
    // The buttons' subscriptions are tied to the panel, not to the owner, so the owner is held as
    // a Ref and tested. If it has gone, the answer is still stored and the panel closed, but
    // `done` is not called. Storing comes first so that `done` can already read the answer.
    const auto answer = [&panel, owner = Ref(owner), done = std::move(done)](bool accepted) {
        StoreAnswer(accepted);
        panel.Close();
        if (owner) done(std::nullopt);
    };
    panel.AddButton("consentDeclineButton", "Decline", PlaceholderPanel::ButtonPlace::Left)
        .OnClicked.Subscribe(panel, std::bind_front(answer, false));
    panel.AddButton("consentAcceptButton", "Accept", PlaceholderPanel::ButtonPlace::Right)
        .OnClicked.Subscribe(panel, std::bind_front(answer, true));
}

void LocalConsent::LoadAndShowFormIfRequired(const Tracked& owner, Done done) {
    // Unknown, NotRequired and Obtained all report success without a form.
    if (Status() == ConsentStatus::Required) return ShowForm(owner, std::move(done));
    SucceedNextFrame(owner, std::move(done));
}

std::string LocalConsent::GetSharedPrefString(const std::string& key) const {
    return World::Current().GetPreferences().GetString(key);
}

int LocalConsent::GetSharedPrefInt(const std::string& key) const {
    // A missing value, or one that ParseInt cannot read, gives 0.
    return ParseInt(GetSharedPrefString(key)).value_or(0);
}

void LocalConsent::DeleteSharedPrefString(const std::string& key) {
    // Deleting means storing an empty string, which Status() treats as no answer. A key that is
    // already empty is not written.
    if (!GetSharedPrefString(key).empty()) World::Current().GetPreferences().SetString(key, {});
}

}  // namespace quendale
