#pragma once

#include <string>
#include <vector>

// The remote values that are JSON, with their members named as they are there.
namespace quendale {

// For each format, the advert sources separated by commas, best first.
struct RC_Cascade {
    std::string Banners;
    std::string Interstitials;
    std::string Rewarded;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("Banners", Banners);
        field("Interstitials", Interstitials);
        field("Rewarded", Rewarded);
    }
};

struct RC_Ads {
    RC_Cascade cascade;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("cascade", cascade);
    }
};

// The consent form.
struct RC_CMPConsent {
    int time_since_last_popup_minutes = 0;
    bool enabled = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("time_since_last_popup_minutes", time_since_last_popup_minutes);
        field("enabled", enabled);
    }
};

// The ad-quality service. The time limit is in seconds.
struct RC_AppHarbr {
    bool enabled = false;
    int interstitial_time_limit = 0;
    bool mute_sounds = false;
    bool report_incidents = false;
    bool report_blocks = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("enabled", enabled);
        field("interstitial_time_limit", interstitial_time_limit);
        field("mute_sounds", mute_sounds);
        field("report_incidents", report_incidents);
        field("report_blocks", report_blocks);
    }
};

struct RC_AvailabilityConditions {
    int session = 0;
    int levels = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("session", session);
        field("levels", levels);
    }
};

// The prompt for the permission to track.
struct RC_IDFA {
    bool ask_on_startup = false;
    RC_AvailabilityConditions availability_conditions;
    bool show_popup_first = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("ask_on_startup", ask_on_startup);
        field("availability_conditions", availability_conditions);
        field("show_popup_first", show_popup_first);
    }
};

// The daily reward: whether it is offered, whether start-up opens it, and the coins of each day.
struct RC_WeeklyReward {
    bool enabled = false;
    bool init_popup = false;
    std::vector<int> daily_values;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("enabled", enabled);
        field("init_popup", init_popup);
        field("daily_values", daily_values);
    }
};

}  // namespace quendale
