/*
 * Drives the managed banner through a fake mediation and reads back which units were asked for.
 * Each test starts with the cascade "a,b", so a walk asks banner-a first and banner-b when that
 * one stays unfilled. Requests() hands over the units asked since its previous call, so a bare
 * call just discards the earlier ones. Time is moved by hand, which lets the tests check both
 * sides of a deadline.
 */
#include "ads_test.h"

namespace quendale {
namespace {

class Banners : public AdsTest {
protected:
    Banners() { Start(AdCascade{.Banners = "a,b"}); }

    void Request(bool top = false) {
        Ads().RequestBanner(top);
        // The fake answers a frame after each request and the walk may wait a frame of its own, so
        // both units fit into four frames.
        Frames(4);
    }
};

TEST_F(Banners, TheBestUnitStaysFor45Minutes) {
    Request(true);
    EXPECT_EQ(mediation->banner->position, AdPosition::Top);
    EXPECT_EQ(AdsManager::GetBannerSize(), FakeBanner::kSize);
    Wait(310);
    EXPECT_THAT(Requests(), ElementsAre("banner-a"));

    // The view is kept because the fake's banner field moves on to the replacement.
    const auto first = mediation->banner;
    // 310 s and 40 min make 45 min 10 s, just past the limit.
    Skip(40min);
    EXPECT_THAT(Requests(), ElementsAre("banner-a"));
    EXPECT_FALSE(first->visible);
    EXPECT_TRUE(mediation->banner->visible);
}

TEST_F(Banners, ALesserUnitMakesWayAfter303Seconds) {
    mediation->unfilled = {"banner-a"};
    Request();
    Wait(299.5);
    EXPECT_TRUE(mediation->banner->visible);
    // At 302.5 s the banner is already gone but no unit has been asked; the new walk follows by
    // 303.5 s and begins at banner-a again.
    Wait(3);
    EXPECT_FALSE(mediation->banner->visible);
    EXPECT_EQ(AdsManager::GetBannerSize(), Vec2{});
    EXPECT_THAT(Requests(), ElementsAre("banner-a", "banner-b"));
    Wait(1);
    EXPECT_THAT(Requests(), ElementsAre("banner-a", "banner-b"));
}

TEST_F(Banners, EachAnswerAnnouncesNoSizeAndOneThatShowsItsOwn) {
    std::vector<Vec2> sizes;
    AdsManager::RegisterBannerSizeCallback(Ads(), [&sizes](Vec2 size) { sizes.push_back(size); });
    mediation->unfilled = {"banner-a"};
    Request();
    Ads().HideBanner();
    // banner-a fails: no size. banner-b loads: no size, then its own. Hiding gives the last empty
    // one.
    EXPECT_THAT(sizes, ElementsAre(Vec2{}, Vec2{}, FakeBanner::kSize, Vec2{}));
}

TEST_F(Banners, NoFillIsTriedAgainAfter63SecondsWhileWanted) {
    mediation->unfilled = {"banner-a", "banner-b"};
    Request();
    EXPECT_EQ(AdsManager::GetBannerState(), BannerState::Failed);
    // The fake fails a banner without an error object, hence the text.
    EXPECT_EQ(*Banner::ErrorMessage, "Error null");
    Requests();
    Wait(62.5);
    EXPECT_THAT(Requests(), IsEmpty());
    Wait(1);
    EXPECT_THAT(Requests(), ElementsAre("banner-a", "banner-b"));

    Ads().HideBanner();
    Wait(70);
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Banners, OnlyASensiblePremiumTimeoutIsTaken) {
    Request();
    Requests();
    // 20 comes first, so either later value would displace it if it were accepted. The next
    // request falls between 22.5 and 23.5 s.
    for (const int seconds : {20, 0, 301}) Ads().OverridePremiumTimeout(seconds);
    Wait(22.5);
    EXPECT_THAT(Requests(), IsEmpty());
    Wait(1);
    EXPECT_THAT(Requests(), ElementsAre("banner-a"));
}

TEST_F(Banners, OneHiddenDuringAWalkNeverShows) {
    Request();
    Requests();
    AdsManager::RegisterBannerCallback(Root(),
                                       [](BannerState state) { EXPECT_NE(state, BannerState::Showing); });

    // The walk is waiting out the frame after it has hidden the old banner.
    Ads().RequestBanner(false);
    // No frame has passed since the request, so the walk must stop before it asks for a unit.
    Ads().HideBanner();
    Wait(kTick);
    EXPECT_THAT(Requests(), IsEmpty());

    // The walk is waiting for a load.
    mediation->slow = true;
    Request();
    Ads().HideBanner();
    mediation->AnswerAll();
    EXPECT_FALSE(mediation->banner->visible);
    Wait(kTick);
    EXPECT_THAT(Requests(), ElementsAre("banner-a"));
}

TEST_F(Banners, ARequestJoinsARunningWalkButNotAHiddenOne) {
    mediation->slow = true;
    Request();
    Request();
    EXPECT_THAT(Requests(), ElementsAre("banner-a"));

    Ads().HideBanner();
    Request();
    // Held answers are all delivered here, the abandoned request's included.
    mediation->AnswerAll();
    EXPECT_TRUE(mediation->banner->visible);
}

TEST_F(Banners, AFreePlacedBannerReplacesTheManagedOneAndStaysHiddenWhenTold) {
    Request();
    const auto managed = mediation->banner;
    Ads().ShowCustomBanner("custom", {{0, 0}, {320, 50}});
    EXPECT_FALSE(managed->visible);

    Ads().HideCustomBanner();
    // The fake's banner is now the custom one. Showing it and raising its load event imitates a
    // late arrival, which must hide it again.
    mediation->banner->Show();
    mediation->banner->OnLoaded.Raise();
    EXPECT_FALSE(mediation->banner->visible);
}

}  // namespace
}  // namespace quendale
