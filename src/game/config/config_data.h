#pragma once

#include <optional>

#include "game/config/remote_records.h"
#include "kit/ads/ad_cascade.h"
#include "kit/essentials/persistent_data_helper.h"

namespace quendale {

// From which session and campaign level on something is offered.
struct Availability {
    int session = 0;
    int levels = 0;

    // Never without a session count, that is before the statistics are loaded.
    bool ShouldBeAvailable(int nextLevel, int campaignLevel, std::optional<int> totalSessions) const {
        return totalSessions && *totalSessions >= session && campaignLevel + nextLevel >= levels;
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("session", session);
        field("levels", levels);
    }
};

// The advertising settings of the last remote update. The adverts start before this run's fetch can end, so
// what one run receives serves the next.
class ConfigData final : public PersistentDataHelper<ConfigData> {
public:
    static constexpr char kRecordName[] = "config";

    std::optional<AdCascade> Ads_Cascade;
    RC_CMPConsent CMPConsent;
    RC_AppHarbr AppHarbr;
    bool IDFA_ShouldShowOnStartup = true;
    bool IDFA_ShouldShowPopupFirst = false;
    Availability IDFA_Availability{.session = 10000, .levels = 10000};

    // The record is ready as it is loaded.
    void Initialize() const {}

    // Both copy from the remote configuration and write no file. A key that does not parse leaves its own
    // part as it is.
    void UpdateAdsInfo();
    void UpdateIDFAInfo();

    template <class Visitor>
    void Fields(Visitor& field) {
        field("_ads_Cascade", Ads_Cascade);
        field("_CMPConsent", CMPConsent);
        field("_AppHarbr", AppHarbr);
        field("_IDFA_ShouldShowOnStartup", IDFA_ShouldShowOnStartup);
        field("_IDFA_ShouldShowPopupFirst", IDFA_ShouldShowPopupFirst);
        field("_IDFA_Availability", IDFA_Availability);
    }
};

}  // namespace quendale
