/*
 * Follows the ad quality guard through the life of an ad, from being loaded and watched to being
 * checked, shown and let go. The tests drive the real managers against scripted services, then
 * read the calls that reached the quality service and the lines written to the journal.
 */
#include "kit/ads/app_harbr_manager.h"

#include "ads_test.h"

namespace quendale {
namespace {

class QualityGuard : public AdsTest {
protected:
    void StartGuarded(bool watching = true) {
        // The guard is set up before the ads start, because Start already loads the first
        // interstitial and that one should be watched too.
        AppHarbrManager::Instance()->Initialize(AppHarbrInitParams{.InterstitialAdTimeLimit = 15}, watching,
                                                watching);
        Start(AdCascade{.Banners = "a", .Interstitials = "a,b"});
    }
    std::vector<std::string> Exceptions() const {
        std::vector<std::string> messages;
        for (const auto& line : Journal({{"call", "exception"}})) messages.push_back(line["name"]);
        return messages;
    }
};

TEST_F(QualityGuard, WatchesJustTheUnitsInUse) {
    // Unit a is watched, fails to fill and is let go, and b takes its place. The check of b comes
    // with the show, and closing it ends the watch.
    mediation->unfilled = {"inter-a"};
    StartGuarded();
    Ads().RequestBanner(false);
    Ads().ShowInterstitial();
    Latest(FullScreenFormat::Interstitial)->OnClosed.Raise();
    Ads().HideBanner();

    EXPECT_THAT(quality->calls,
                ElementsAre("watch inter-a", "unwatch inter-a", "watch inter-b", "watch banner-a",
                            "check inter-b", "unwatch inter-b", "unwatch banner-a"));
}

TEST_F(QualityGuard, ABlockedInterstitialIsDroppedAndReplacedAfterTheDelay) {
    StartGuarded();
    quality->verdict = AHAdStateResult::Blocked;
    Ads().ShowInterstitial();
    EXPECT_FALSE(Latest(FullScreenFormat::Interstitial)->shown);
    Wait(kTick);
    EXPECT_EQ(AdsManager::GetInterstitialState(), InterstitialState::None);
    // The blocked ad is gone after one tick, but a new one is there only once the 30 seconds have
    // passed.
    Skip(30s);
    EXPECT_TRUE(AdsManager::HasInterstitial());
}

TEST_F(QualityGuard, SwitchedOffItStartsTheServiceButWatchesNothing) {
    StartGuarded(false);
    Ads().RequestBanner(false);
    Ads().ShowInterstitial();
    EXPECT_EQ(quality->configuration.value().fullScreenTimeLimitSeconds, 15);
    EXPECT_THAT(quality->calls, IsEmpty());
}

TEST_F(QualityGuard, AFailingServiceIsReportedAndTheShowGoesOn) {
    // Set before the start, so that watching fails as well as the later check. Each failure is
    // journalled, and the state falls back to Ready, which lets the ad be shown.
    quality->failing = true;
    StartGuarded();
    quality->OnInitializationComplete.Raise("bad key");
    Ads().ShowInterstitial();

    EXPECT_TRUE(Latest(FullScreenFormat::Interstitial)->shown);
    EXPECT_EQ(LastValue("app_harbr_ad_state"), "Ready");
    EXPECT_THAT(
        Exceptions(),
        ElementsAre("[AppHarbrManager] Failed to set watch to interstitial.Message: \nout of order",
                    "[AppHarbrManager] Failed to initialize. Error: bad key",
                    "[AppHarbrManager] Failed to get interstitial AHAdStateResult.Message: \nout of order"));
}

TEST_F(QualityGuard, PassesOnTheNoticesItIsAskedTo) {
    StartGuarded();
    const AHIncidentData incident{
        .unitId = "inter-a", .blockReasons = {"redirect", "sound"}, .adFormat = AHAdFormat::Interstitial};
    quality->OnAdBlocked.Raise(&incident);
    // A notice without data is still reported, but adds no values. The third notice comes after
    // reporting was switched off, so two reports remain.
    quality->OnAdIncident.Raise(nullptr);
    AppHarbrManager::Instance()->SetReportAdIncidents(false);
    quality->OnAdIncident.Raise(&incident);

    EXPECT_EQ(LastValue("app_harbr_block_reasons"), "redirect,sound");
    EXPECT_EQ(LastValue("app_harbr_ad_format"), "Interstitial");
    EXPECT_THAT(Journal({{"name", "app_harbr_creative_id"}}), IsEmpty());
    EXPECT_THAT(Exceptions(),
                ElementsAre("[AppHarbrManager] Report ad blocked", "[AppHarbrManager] Report ad incident"));
}

}  // namespace
}  // namespace quendale
