#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_ad_services.h"
#include "kit/ads/ads_builder.h"
#include "kit/ads/ads_manager.h"
#include "support/services_test.h"

namespace quendale {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The ads manager on scripted services. Every format has the units "a" and "b", with codes such as "video-a".
class AdsTest : public ServicesTest {
protected:
    // Long enough for a tick of the loop and a walk through both units.
    static constexpr double kTick = 0.4;

    AdsTest() { SetUpAds(); }

    void Restart() {
        ServicesTest::Restart();
        SetUpAds();
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }

    void Start(const std::optional<AdCascade>& cascade, bool consentEnabled = false,
               int intervalMinutes = 0) {
        StartWith({.adCascade = cascade,
                   .consentEnabled = consentEnabled,
                   .consentCheckInterval = intervalMinutes,
                   .bannerPremiumBannerTimeoutSec = 300});
    }
    void StartWith(const AdsManager::Options& options) {
        Ads().Initialize(options);
        Wait(kTick);
    }

    // Moves the wall clock on and lets the loop notice.
    void Skip(std::chrono::seconds span) {
        world->SetWallClock(world->WallClock() + span);
        Wait(kTick);
    }

    // The codes requested since the last call.
    std::vector<std::string> Requests() { return std::exchange(mediation->requests, {}); }
    std::shared_ptr<FakeFullScreenAd> Latest(FullScreenFormat format) { return mediation->latest.at(format); }

    // The value last journalled under that name, or the empty text.
    std::string LastValue(const char* name) const {
        const auto lines = Journal({{"name", name}});
        return lines.empty() ? "" : lines.back()["params"]["value"].get<std::string>();
    }

    std::shared_ptr<FakeMediation> mediation;
    std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
    std::shared_ptr<FakeAdQuality> quality = std::make_shared<FakeAdQuality>();

private:
    static AdDataDictionary Units(const std::string& format) {
        return {{"A", {._AndroidCode = format + "-a"}}, {"b", {._AndroidCode = format + "-b"}}};
    }

    void SetUpAds() {
        Provide<AdMediation>(mediation = std::make_shared<FakeMediation>());
        Provide<ConsentPlatform>(consent);
        Provide<AdQualityService>(quality);
        BuildAds(Root());
        Ads()._BannerData = Units("banner");
        Ads()._InterstitialData = Units("inter");
        Ads()._RewardedData = Units("video");
        Ads()._AppOpenAdData = Units("open");
    }
};

}  // namespace quendale
