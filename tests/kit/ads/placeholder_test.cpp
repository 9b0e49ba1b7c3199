/*
 * Plays the built-in placeholder adverts and consent form through the real user interface. The
 * game is a button filling the canvas, and taps go through the input system to the middle of a
 * named object, so whatever lies on top receives them. Whether the game can be reached thus shows
 * whether an advert or form covers it. The product fields are set before Start, since they decide
 * what is filled or asked.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "engine/ui/stage.h"
#include "kit/ads/ads_builder.h"
#include "kit/ads/ads_manager.h"
#include "kit/essentials/safe_area_fitter.h"
#include "support/services_test.h"

namespace quendale {
namespace {

// The shipped units on the local services, over a game that is one big button.
class Placeholders : public ServicesTest {
protected:
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    void Start(bool consentEnabled = false) {
        SceneObject& canvas = Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        game = canvas.AddChild("game", place::Fill()).Add<Button>();
        BuildAds(Root());
        Ads().Initialize({.consentEnabled = consentEnabled, .bannerPremiumBannerTimeoutSec = 300});
        Wait(0.5);
    }

    void Tap(std::string_view name) {
        const SceneObject* object = world->FindObject(name);
        // Ends this helper but not the calling test, which goes on without the tap.
        ASSERT_NE(object, nullptr) << name;
        const Vec2 centre = object->Transform().WorldRect().Centre();
        Input::Current().PointerDown(0, centre);
        Input::Current().PointerUp(0, centre);
        Wait(0.5);
    }

    // A point near the corner, where the game is hit unless something lies over it.
    bool GameIsReachable() const { return TargetAt({20, 20}) == game.Get(); }

    void ExpectTextsToFit() const {
        for (const Label* label : world->FindAll<Label>())
            EXPECT_FALSE(label->Layout().overflows) << label->Text();
    }

    Ref<Button> game;
};

TEST_F(Placeholders, AsShippedThereIsAVideoAndNothingElse) {
    for (const bool consentEnabled : {false, true}) {
        Restart();
        Start(consentEnabled);
        Ads().RequestBanner(false);
        Ads().ShowInterstitial();
        Wait(0.5);

        EXPECT_TRUE(AdsManager::HasRewarded());
        EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
        // The game's own canvas is the single one, so neither the banner nor the interstitial has
        // built anything. This holds with the consent gate on as well.
        EXPECT_EQ(Canvas::All().size(), 1u);
    }
}

TEST_F(Placeholders, TheVideoRewardsOnlyAtItsEnd) {
    Start();
    // The reward falls due between 4.9 and 5.1 seconds; closing before that cancels.
    for (const auto& [watched, expected] : {std::pair{4.9, "cancel"}, std::pair{5.1, "reward"}}) {
        // The callbacks append, so one that comes twice, or both together, would fail the
        // comparison.
        std::string answers;
        Ads().ShowRewarded([&] { answers += "reward"; }, [&] { answers += "cancel"; });
        Wait(watched);
        EXPECT_FALSE(GameIsReachable());
        ExpectTextsToFit();

        Tap("advertCloseButton");
        // Leaves time for the next video, which the second round needs.
        Wait(1);
        EXPECT_EQ(answers, expected);
        EXPECT_TRUE(GameIsReachable());
    }
}

TEST_F(Placeholders, AnInterstitialKeepsTheKeyboardFromTheGame) {
    product->fillInterstitial = true;
    Start();
    int escapes = 0;
    Input::Current().OnKey.Subscribe(*game, [&] { ++escapes; });

    Ads().ShowInterstitial();
    Input::Current().KeyPress(Key::Escape);
    // The key neither reaches the game nor closes the advert: the close button is still there to
    // be tapped.
    EXPECT_EQ(escapes, 0);
    Tap("advertCloseButton");
    Input::Current().KeyPress(Key::Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(ScreenCover::IsCovered());
}

TEST_F(Placeholders, TheConsentFormAsksOnceAndCanBeOpenedAgain) {
    product->consentRequired = true;
    Start(true);
    EXPECT_FALSE(GameIsReachable());
    ExpectTextsToFit();
    Tap("consentDeclineButton");

    // The refusal survives the restart, so no form covers the game, but rewarded videos still lack
    // consent.
    Restart();
    Start(true);
    EXPECT_TRUE(GameIsReachable());
    EXPECT_TRUE(Ads().IsConsentRequiredForRewarded());

    Ads().ShowPrivacyOptionsForm("Privacy_Policy");
    // The form is not up in the frame of the call.
    Frames();
    Tap("consentAcceptButton");
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
}

TEST_F(Placeholders, TheBannerFillsExactlyTheRoomThatIsLeftForIt) {
    product->fillBanner = true;
    world->SetDisplay({540, 1100}, {.bottom = 30});
    Start();
    game->Object().Add<SafeAreaAndBannerFitter>();
    Ads().RequestBanner(false);
    Wait(0.5);

    // Copied by value, as the object no longer exists once the banner is hidden.
    const Rect banner = Root().Find("banner")->Transform().WorldRect();
    // The bottom inset is 30, so the banner stands on it and the game begins at the banner's upper
    // edge. Without a banner the game reaches down to 30 again.
    EXPECT_FLOAT_EQ(banner.min.y, 30);
    EXPECT_FLOAT_EQ(banner.max.y, game->Transform().WorldRect().min.y);
    EXPECT_EQ(AdsManager::GetBannerSize(), banner.Size());
    ExpectTextsToFit();

    Ads().HideBanner();
    EXPECT_EQ(Root().Find("banner"), nullptr);
    EXPECT_FLOAT_EQ(game->Transform().WorldRect().min.y, 30);
}

}  // namespace
}  // namespace quendale
