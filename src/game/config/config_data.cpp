/*
 * Carries the remote advertising and IDFA records over into the fields of the saved configuration.
 */
#include "game/config/config_data.h"

#include "game/config/remote_config.h"

namespace quendale {

void ConfigData::UpdateAdsInfo() {
    if (const std::optional<RC_Ads> ads = RemoteConfig::ParseAds()) {
        // emplace replaces the whole earlier cascade, so no list of the old one can remain beside
        // the new ones.
        AdCascade& cascade = Ads_Cascade.emplace();
        cascade.Banners = ads->cascade.Banners;
        cascade.Interstitials = ads->cascade.Interstitials;
        cascade.Rewarded = ads->cascade.Rewarded;
    }
    // Falls back to the current value, so a failed parse assigns the field to itself.
    CMPConsent = RemoteConfig::ParseAdsConsent().value_or(CMPConsent);
    AppHarbr = RemoteConfig::ParseAppHarbr().value_or(AppHarbr);
}

void ConfigData::UpdateIDFAInfo() {
    const std::optional<RC_IDFA> remote = RemoteConfig::ParseIDFA();
    if (!remote) return;
    IDFA_ShouldShowOnStartup = remote->ask_on_startup;
    IDFA_ShouldShowPopupFirst = remote->show_popup_first;
    IDFA_Availability = {.session = remote->availability_conditions.session,
                         .levels = remote->availability_conditions.levels};
}

}  // namespace quendale
