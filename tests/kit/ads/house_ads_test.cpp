/*
 * Tests the house adverts, an interstitial and a banner that show links from a local list. The
 * fixture builds the views from bare buttons and images, hands them to the adapter and only then
 * initializes it. Both listeners write into one list, which therefore also gives the order of
 * showing and tapping.
 */
#include <gmock/gmock.h>

#include "kit/ads/house/local_interstitial.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class HouseAds : public ServicesTest {
protected:
    HouseAds() {
        adapter._InterstitialView = SpawnView<LocalInterstitialView>();
        adapter._InterstitialView->_CloseButton = Spawn<Button>();
        adapter._BannerView = SpawnView<LocalBannerView>();
        // Comes after the views are assigned, since the adapter gets them from these fields.
        adapter.Initialize();
        info.AdLinks = {
            {Sprite::Disc(), "Sister", "https://example.com/apple", "https://example.com/google"}};
    }

    // Makes the parts that both views share; the close button belongs to the interstitial alone
    // and is added by the constructor.
    template <class View>
    View& SpawnView() {
        auto& view = Spawn<View>();
        view._AdButton = Spawn<Button>();
        view._AdImage = Spawn<Image>();
        return view;
    }

    LocalAdAdapter& adapter = Spawn<LocalAdAdapter>();
    LocalAdInfo info;
    std::vector<std::string> heard;
    LocalAdListeners listeners{.onClicked = [this](const std::string& name) { heard.push_back(name); },
                               .onShown = [this](const std::string& format) { heard.push_back(format); }};
};

TEST_F(HouseAds, AListIsValidOnlyWithCompleteLinks) {
    EXPECT_TRUE(info.IsValid());
    EXPECT_FALSE(LocalAdInfo().IsValid());
    info.AdLinks.push_back({.Sprite = Sprite::Disc()});
    EXPECT_FALSE(info.IsValid());
    // One line for three checks: an empty list is invalid without an error, and the incomplete
    // entry is reported for its first missing link.
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre("[LocalAdInfo] Error: Missing Apple URL!"));
}

TEST_F(HouseAds, ATapOnTheInterstitialClosesItAndOpensTheStore) {
    LocalInterstitial unit(adapter, info, listeners);
    unit.Request();
    // A static call: it reaches the unit through the request made just before.
    Interstitial::Show();
    EXPECT_EQ(Interstitial::GetState(), InterstitialState::Showing);

    adapter._InterstitialView->_AdButton->OnClicked.Raise();
    EXPECT_EQ(Interstitial::GetState(), InterstitialState::None);
    EXPECT_FALSE(adapter._InterstitialView->Object().IsActive());
    // The format is heard on showing, the advert's name on the tap.
    EXPECT_THAT(heard, ElementsAre("Interstitial", "Sister"));
    EXPECT_EQ(Journal({{"service", "url"}}).at(0)["name"], "https://example.com/google");
}

TEST_F(HouseAds, TheBannerChangesEveryMinuteUntilItIsClosed) {
    adapter.ShowBanner(info, listeners);
    Wait(30);
    adapter.ShowBanner(info, listeners);
    // Showing again after 30 seconds starts the minute anew. Had the first one run on, a third
    // advert would have come 30 seconds into this wait.
    Wait(59);
    EXPECT_EQ(heard.size(), 2u);
    Wait(2);
    adapter.CloseBanner();
    // More than a minute after closing, the count must stand still, so closing has to stop the
    // change.
    Wait(61);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace quendale
