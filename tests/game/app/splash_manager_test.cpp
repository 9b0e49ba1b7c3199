/*
 * Builds a splash in a test world, lets frames and seconds pass, and checks its bar, its caption,
 * the change to the main scene and its removal. Targets set on the splash take effect over the
 * following frames, so a test has to call Frames or Wait before it reads the fill.
 */
#include "game/app/splash_manager.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace quendale {
namespace {

using Splash = WorldTest;

TEST_F(Splash, TheBarGlidesFromWhereItStandsAndTheMainSceneComesASecondLater) {
    int mainScenes = 0;
    // The order of the AddScene calls matters: the first builder serves kSplashScene and the
    // second kMainScene.
    world->AddScene([](SceneObject& scene) { BuildSplash(scene); });
    world->AddScene([&](SceneObject&) { ++mainScenes; });
    world->LoadScene(kSplashScene);
    Frames();
    SplashManager& splash = SplashManager::Instance();
    const Image& bar = *splash.loadingImage;
    EXPECT_EQ(splash.loadingText->Text(), "Loading...");
    EXPECT_EQ(bar.FillAmount(), 0);
    EXPECT_TRUE(world->GetDisplay().keepAwake);

    splash.SetLoadingPercentage(1, "Almost");
    Frames(4);
    const float reached = bar.FillAmount();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 1);
    // A lower target makes the bar glide back instead of jumping, so two frames later it stands
    // between 0.1 and reached. The nullopt leaves the caption at "Almost".
    splash.SetLoadingPercentage(0.1f, std::nullopt);
    Frames(2);
    EXPECT_LT(bar.FillAmount(), reached);
    EXPECT_GT(bar.FillAmount(), 0.1f);
    Wait(0.4);
    EXPECT_EQ(bar.FillAmount(), 0.1f);
    EXPECT_EQ(splash.loadingText->Text(), "Almost");
    EXPECT_EQ(mainScenes, 0);

    Wait(0.6);
    EXPECT_EQ(mainScenes, 1);
    EXPECT_EQ(world->ActiveScene(), kMainScene);
    ASSERT_TRUE(SplashManager::Instantiated()) << "the splash stays in front of the main scene";
    Wait(0.2);
    // The test's own last target was 0.1; the step to 0.2 comes with the main scene.
    EXPECT_EQ(bar.FillAmount(), 0.2f);
}

TEST_F(Splash, ASplashThatIsInTheMainSceneAlreadyLoadsNothing) {
    int mainScenes = 0;
    world->AddScene([](SceneObject&) {});
    world->AddScene([&](SceneObject& scene) {
        ++mainScenes;
        BuildSplash(scene);
    });
    world->LoadScene(kMainScene);
    // Longer than the second after which a splash moves on, so a repeated load would have made
    // mainScenes 2.
    Wait(1.5);

    EXPECT_TRUE(log.Has("LoadMainScene"));
    EXPECT_EQ(mainScenes, 1);
    EXPECT_EQ(SplashManager::Instance().loadingImage->FillAmount(), 0);
}

TEST_F(Splash, WithoutABarOrAFadeTheCaptionStillChangesAndTheSplashStillGoes) {
    for (const bool fades : {false, true}) {
        SCOPED_TRACE(fades);
        Restart();
        SplashManager& splash = BuildSplash(Root());
        splash.loadingImage = {};
        if (!fades) splash.canvasGroup = {};
        Frames();

        splash.SetLoadingPercentage(0.5f, "Still here");
        EXPECT_EQ(splash.loadingText->Text(), "Still here");
        splash.SelfDestruct();
        Frames();
        // With a canvas group the splash is still there while it fades, and is gone within the
        // next 0.3 seconds; without one it goes at once.
        EXPECT_EQ(SplashManager::Instantiated(), fades);
        Wait(0.3);
        EXPECT_FALSE(SplashManager::Instantiated());
    }
}

}  // namespace
}  // namespace quendale
