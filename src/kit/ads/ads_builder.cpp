/*
 * Turns one JSON document into scene objects whose fields are filled in but which are not yet
 * running. Sections and keys are read with `at`, so a missing one throws instead of leaving a
 * field quietly empty.
 */
#include "kit/ads/ads_builder.h"

#include <string>
#include <vector>

#include "engine/scene/record.h"
#include "kit/ads/ads_manager.h"
#include "kit/ads/app_harbr_manager.h"
#include "kit/analytics/analytics_manager.h"

namespace quendale {
namespace {

// The table's keys are kept as they stand, because the comma-separated lists of a cascade refer to
// units by them.
AdDataDictionary ReadUnits(const Json& table) {
    AdDataDictionary units;
    for (const auto& [key, unit] : table.items()) units.emplace(key, FromJson<AdInfo>(unit));
    return units;
}

}  // namespace

void BuildAds(SceneObject& scene) {
    const Json data = ParseJson(World::Current().GetResources().ReadText("data/adverts.json").value());

    Kestrakit::Analytics::BuildAnalyticsManager(scene);

    // Filled in before `Initialize`, which adds to the test devices and falls back on this
    // cascade.
    auto& ads = scene.AddChild("AdsManager").Add<AdsManager>();
    ads._BannerData = ReadUnits(data.at("banners"));
    ads._InterstitialData = ReadUnits(data.at("interstitials"));
    ads._RewardedData = ReadUnits(data.at("rewarded"));
    ads._AppOpenAdData = ReadUnits(data.at("appOpen"));
    ads._Cascade = FromJson<AdCascade>(data.at("defaultCascade"));
    data.at("testDeviceIds").get_to(ads._TestDeviceIds);

    auto& guard = scene.AddChild("AppHarbrManager").Add<AppHarbrManager>();
    data.at("qualityKeys").at("android").get_to(guard._AndroidAPIKey);
    data.at("qualityKeys").at("iOS").get_to(guard._iOSAPIKey);
}

}  // namespace quendale
