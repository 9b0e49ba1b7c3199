#pragma once

#include <cstddef>
#include <string>

namespace quendale {

// Which advert units to try for each format, as comma-separated keys with the best first, and the least
// number of seconds between two tries.
struct AdCascade {
    int InterstitialDelaySec = 0;
    int RewardedRequestDelaySec = 0;
    int AppOpenRequestDelaySec = 0;
    std::string Banners;
    std::string Interstitials;
    std::string Rewarded;
    std::string AppOpenAds;

    // Equal for two cascades that try the same units.
    std::string Hash() const { return Banners + Interstitials + Rewarded + AppOpenAds; }
    std::size_t Length() const { return Hash().size(); }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("InterstitialDelaySec", InterstitialDelaySec);
        field("RewardedRequestDelaySec", RewardedRequestDelaySec);
        field("AppOpenRequestDelaySec", AppOpenRequestDelaySec);
        field("Banners", Banners);
        field("Interstitials", Interstitials);
        field("Rewarded", Rewarded);
        field("AppOpenAds", AppOpenAds);
    }
};

}  // namespace quendale
