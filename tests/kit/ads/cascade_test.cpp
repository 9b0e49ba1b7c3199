/*
 * Checks how adverts are requested, retried, replaced and paid for across interstitials, rewarded
 * videos and app open adverts. A cascade names units in order, and a walk asks them one after
 * another until one fills. The tests set which units stay unfilled or answer late in the fake
 * mediation, move the clock to just before and then onto a deadline, and compare the requests made
 * since the last look. The three aliases share one fixture and merely group the tests by name.
 */
#include "ads_test.h"

namespace quendale {
namespace {

using Cascade = AdsTest;
using Interstitials = AdsTest;
using AppOpenAds = AdsTest;

// Names match whatever their case, but not with a space in front. "B" gives inter-b, which is
// unfilled; the empty, unknown, codeless and foreign entries and " a" are passed over; "b" asks
// inter-b a second time, and "a" fills. The last "b" is never reached.
TEST_F(Cascade, AsksTheUsableUnitsInOrderUntilOneFills) {
    Ads()._InterstitialData["codeless"] = {};
    Ads()._InterstitialData["foreign"] = {.Source = AdSource::HMS, ._AndroidCode = "inter-foreign"};
    mediation->unfilled = {"inter-b"};
    Start(AdCascade{.Interstitials = "B,,unknown,codeless,foreign, a,b,a,b"});

    EXPECT_THAT(Requests(), ElementsAre("inter-b", "inter-b", "inter-a"));
    EXPECT_TRUE(AdsManager::HasInterstitial());
    // The cascade has no rewarded units, which counts as a failure and not as still loading.
    EXPECT_EQ(AdsManager::GetRewardedState(), RewardedState::Failed);
}

TEST_F(Cascade, RetriesAfterTheDelayOfTheFormat) {
    struct Case {
        std::optional<AdCascade> cascade;
        std::string unit;
        std::chrono::seconds delay;
    };
    // A RewardedRequestDelaySec of 5 does not shorten the 30 seconds. The last two cases fall back
    // on the manager's own cascade, set below: an empty cascade keeps the 120 seconds, while none
    // at all makes it an hour.
    for (const auto& [cascade, unit, delay] : {
             Case{AdCascade{.Interstitials = "a"}, "inter-a", 30s},
             Case{AdCascade{.InterstitialDelaySec = 90, .Interstitials = "a"}, "inter-a", 90s},
             Case{AdCascade{.RewardedRequestDelaySec = 5, .Rewarded = "a"}, "video-a", 30s},
             Case{AdCascade{.AppOpenAds = "a"}, "open-a", 120s},
             Case{AdCascade{}, "open-b", 120s},
             Case{std::nullopt, "open-b", 1h},
         }) {
        SCOPED_TRACE(unit);
        Restart();
        // Must follow Restart, so that it reaches the manager of the new run. The cases that name
        // a unit themselves never ask for open-b.
        Ads()._Cascade = {.AppOpenAds = "b"};
        mediation->unfilled = {unit};
        Start(cascade);

        // One second short of the delay there has been just the first request; the second comes on
        // the full delay.
        Skip(delay - 1s);
        EXPECT_THAT(Requests(), ElementsAre(unit));
        Skip(1s);
        EXPECT_THAT(Requests(), ElementsAre(unit));
    }
}

TEST_F(Cascade, ReplacesALoadedAdvertAfter45Minutes) {
    Start(AdCascade{.Interstitials = "a", .Rewarded = "a"});
    // Discards the first requests, so that the check at 45 minutes sees the replacements alone.
    Requests();
    Skip(45min - 1s);
    EXPECT_THAT(Requests(), IsEmpty());
    Skip(1s);
    EXPECT_THAT(Requests(), ElementsAre("inter-a", "video-a"));
    EXPECT_EQ(log.Count("[AdsManager] Rewarded Expired"), 1);
}

TEST_F(Cascade, ASlowFailureNeverStartsASecondWalk) {
    mediation->slow = true;
    mediation->unfilled = {"inter-a"};
    Start(AdCascade{.Interstitials = "a,b"});
    // Twice the 30-second retry delay passes while inter-a has still not answered.
    Skip(60s);
    mediation->AnswerAll();
    EXPECT_EQ(*Interstitial::ErrorCode, "3");

    // A frame so long that the loop ticks in it before the walk goes on.
    world->Tick(0.3);
    // A second walk would show up as another inter-a.
    EXPECT_THAT(Requests(), ElementsAre("inter-a", "inter-b"));
}

TEST_F(Cascade, ANewCascadeServesTheNextWalk) {
    Start(AdCascade{.Interstitials = "a"});
    Ads().UpdateAdCascade(AdCascade{.Interstitials = "b"});
    // An empty cascade must not displace the one before it, or inter-b would not be asked below.
    Ads().UpdateAdCascade(AdCascade{});
    Wait(kTick);
    // inter-a is loaded and far from expiring, so without the forced update no new walk would be
    // due yet.
    AdsManager::ForceUpdate(false, true, false);
    Wait(kTick);
    EXPECT_THAT(Requests(), ElementsAre("inter-a", "inter-b"));
}

TEST_F(Cascade, RequestsNothingWhilePausedOrNotPermitted) {
    Start(AdCascade{.Interstitials = "a", .Rewarded = "a"});
    Requests();
    Ads().PauseUpdate();
    Skip(60s);
    // Pausing also takes away the video that was already loaded, which is why video-a is asked
    // again after resuming.
    EXPECT_FALSE(AdsManager::HasRewarded());
    EXPECT_THAT(Requests(), IsEmpty());

    // Interstitials are switched off before the resume, so the next tick asks for the video alone.
    Ads().ToggleInterstitialUpdate(false);
    Ads().ResumeUpdate();
    Wait(kTick);
    EXPECT_THAT(Requests(), ElementsAre("video-a"));
}

TEST_F(Cascade, SuppliesOnlyTheFormatsPermittedAtTheStart) {
    const AdCascade cascade{.Interstitials = "a", .Rewarded = "a", .AppOpenAds = "a"};
    struct Case {
        AdsManager::Options options;
        std::vector<std::string> requested;
    };
    // Each flag set to false removes its own format and leaves the other two. The formats may ask
    // in any order, so the comparison ignores it.
    for (const auto& [options, requested] : {
             Case{{.adCascade = cascade, .consentEnabled = false}, {"inter-a", "video-a", "open-a"}},
             Case{{.adCascade = cascade, .consentEnabled = false, .canUpdateInt = false},
                  {"video-a", "open-a"}},
             Case{{.adCascade = cascade, .consentEnabled = false, .canUpdateRewarded = false},
                  {"inter-a", "open-a"}},
             Case{{.adCascade = cascade, .consentEnabled = false, .canUpdateAppOpenAd = false},
                  {"inter-a", "video-a"}},
         }) {
        SCOPED_TRACE(testing::PrintToString(requested));
        Restart();
        StartWith(options);
        EXPECT_THAT(Requests(), testing::UnorderedElementsAreArray(requested));
    }
}

TEST_F(Cascade, AddsUpRevenueAcrossFormatsAndRuns) {
    Start(AdCascade{.Banners = "a"});
    Ads().RequestBanner(false);
    // The view exists as soon as RequestBanner returns, so it can pay before its load has been
    // answered.
    mediation->banner->OnPaid.Raise({10'000, "EUR"});

    Restart();
    Start(AdCascade{.Rewarded = "b"});
    UserLVTChangedData heard;
    Ads().OnUserLVTChanged.Subscribe(Root(), [&](const UserLVTChangedData& data) { heard = data; });
    Latest(FullScreenFormat::Rewarded)->OnPaid.Raise({1'250, "EUR", AdPrecision::Precise});

    // 10,000 from the banner of the first run and 1,250 from this video: the total outlives the
    // restart and spans the formats.
    EXPECT_EQ(heard.LVT, 11'250);
    EXPECT_EQ(heard.source, LVT_SOURCE::REWARDED);
    EXPECT_EQ(heard.precision, "Precise");
    EXPECT_EQ(heard.adUnit, "video-b");
    EXPECT_EQ(heard.network, "FakeNetwork");
}

TEST_F(Interstitials, CoverTheGameUntilTheyEndAndAreReplacedAtOnce) {
    std::vector<bool> covers;
    ScreenCover::OnChanged->Subscribe(Root(), [&](bool covered) { covers.push_back(covered); });
    Start(AdCascade{.Interstitials = "a"});

    // Closing and failing to show must both lift the cover and bring a replacement. The second
    // round shows the advert that the first round fetched.
    for (const auto end : {&FullScreenAd::OnClosed, &FullScreenAd::OnFailedToShow}) {
        Ads().ShowInterstitial();
        Requests();
        // An hour is beyond the 45-minute expiry, yet an advert on screen is neither dropped nor
        // replaced.
        Skip(1h);
        EXPECT_EQ(AdsManager::GetInterstitialState(), InterstitialState::Showing);

        ((*Latest(FullScreenFormat::Interstitial)).*end).Raise();
        Wait(kTick);
        EXPECT_THAT(Requests(), ElementsAre("inter-a"));
    }
    EXPECT_THAT(covers, ElementsAre(true, false, true, false));
    EXPECT_EQ(LastValue("interstitial_network"), "FakeNetwork");
}

TEST_F(Interstitials, OneShownInTheFrameOfItsArrivalEndsTheWalk) {
    mediation->slow = true;
    Start(AdCascade{.Interstitials = "a,b"});
    // Nothing has arrived yet, so this call must not raise the cover.
    Ads().ShowInterstitial();
    EXPECT_FALSE(ScreenCover::IsCovered());

    mediation->AnswerAll();
    // A shown advert reports that it cannot be shown again. The walk, which goes on in the next
    // tick, must not take that for a miss and ask for inter-b.
    Ads().ShowInterstitial();
    Wait(kTick);
    EXPECT_THAT(Requests(), ElementsAre("inter-a"));
    EXPECT_EQ(AdsManager::GetInterstitialState(), InterstitialState::Showing);
}

TEST_F(AppOpenAds, KeepForFourHours) {
    Start(AdCascade{.AppOpenAds = "a"});
    Skip(4h - 1s);
    EXPECT_THAT(Requests(), ElementsAre("open-a"));

    // The fourth hour is reached by the clock alone, before a tick can replace the advert, so
    // ShowAppOpenAd itself has to notice the age.
    world->SetWallClock(world->WallClock() + 1s);
    Ads().ShowAppOpenAd();
    EXPECT_TRUE(log.Has("App open ad is not ready yet."));
    Wait(kTick);
    EXPECT_THAT(Requests(), ElementsAre("open-a"));
    EXPECT_TRUE(AdsManager::HasAd());
}

TEST_F(AppOpenAds, RestAfterAShow) {
    Start(AdCascade{.AppOpenAds = "a"});
    Skip(1h);
    Ads().StartRoutine(Ads().DelayedShowAppOpenAd());
    Wait(0.6);
    EXPECT_EQ(LastValue("app_open_network"), "FakeNetwork");

    Latest(FullScreenFormat::AppOpen)->OnClosed.Raise();
    // After closing, 118 seconds are still within the rest; at 120 there is an advert again.
    Skip(118s);
    EXPECT_FALSE(AdsManager::HasAd());
    Skip(2s);
    EXPECT_TRUE(AdsManager::HasAd());
}

}  // namespace
}  // namespace quendale
