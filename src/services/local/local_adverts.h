#pragma once

#include <memory>
#include <string>

#include "services/ad_mediation.h"
#include "services/ad_quality_service.h"

namespace quendale {

// Placeholders for adverts, in the formats that the product's settings fill. A rewarded video is a countdown
// that rewards at its end.
class LocalAdMediation final : public AdMediation {
public:
    void Initialize() override {}
    void Load(FullScreenFormat format, const std::string& unit, const Tracked& owner, Loaded done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position) override;
    std::shared_ptr<BannerView> CreateBannerAt(const std::string& unit, const Rect& pixels) override;
};

// A placeholder is never at fault, so there is nothing to watch.
class LocalAdQuality final : public AdQualityService, private Tracked {
public:
    void Initialize(AHAdSdk adSdk, const AHSdkConfiguration& configuration) override;
    void Watch(AHAdFormat, const std::string&) override {}
    void Unwatch(AHAdFormat, const std::string&) override {}
    AHAdStateResult GetInterstitialState(const std::string&) override { return AHAdStateResult::Verified; }
};

}  // namespace quendale
