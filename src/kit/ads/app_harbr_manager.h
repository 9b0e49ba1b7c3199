#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "kit/essentials/scene_singleton.h"
#include "services/ad_quality_service.h"

namespace quendale {

struct AppHarbrInitParams {
    bool ReportAdIncidents = true;
    bool ReportAdBlocks = true;
    // In seconds.
    int InterstitialAdTimeLimit = 20;
    bool MuteSounds = true;
};

// The ad-quality guard. It has the service watch the units in use, keeps a blocked interstitial from showing,
// and passes incidents on to crash reporting. No failure of the service holds an advert back.
class AppHarbrManager final : public SceneSingleton<AppHarbrManager> {
public:
    struct AppHarbrException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    std::string _AndroidAPIKey;
    std::string _iOSAPIKey;

    void Initialize(const std::optional<AppHarbrInitParams>& params, bool watchBanners, bool watchInter);
    void SetReportAdIncidents(bool on) { settings.ReportAdIncidents = on; }
    void SetReportAdBlocks(bool on) { settings.ReportAdBlocks = on; }

private:
    using SceneSingleton::Initialize;

    template <class Format>
    void FollowRequests(AHAdFormat format, std::string& watchedUnit);
    void BeforeInterstitial(const std::string& unit);

    AppHarbrInitParams settings;
    std::string watchedBannerAdUnit;
    std::string watchedInterAdUnit;
};

}  // namespace quendale
