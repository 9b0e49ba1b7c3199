#include "game/app/splash_manager.h"

#include "game/screens/style/content.h"
#include "game/screens/style/logo.h"
#include "kit/essentials/component_ext.h"

namespace quendale {
namespace {

constexpr float kSecondsBeforeMainScene = 1;
constexpr float kFillBeforeMainScene = 0.2f;
constexpr float kFillSeconds = 0.15f;
constexpr float kFadeSeconds = 0.25f;
constexpr int kCanvasOrder = 10;

}  // namespace

void SplashManager::OnStart() {
    World::Current().SetKeepAwake(true);
    if (loadingImage) loadingImage->SetFillAmount(0);
    SetLoadingPercentage(0);
    ComponentExt::DelayedInvoke(
        *this, [this] { LoadMainScene(); }, kSecondsBeforeMainScene);
}

void SplashManager::LoadMainScene() {
    console::Info("LoadMainScene");
    if (World::Current().ActiveScene() == kMainScene) return;
    SetLoadingPercentage(kFillBeforeMainScene, std::nullopt);
    World::Current().LoadScene(kMainScene);
}

void SplashManager::SetLoadingPercentage(float percentage, std::optional<std::string_view> text) {
    if (text && loadingText) loadingText->SetText(*text);
    if (!loadingImage) return;
    routine.Stop();
    routine = StartRoutine(Fill_routine(percentage));
}

void SplashManager::SelfDestruct() {
    if (canvasGroup) {
        StartRoutine(Disapear());
    } else {
        Object().DestroyNow();
    }
}

Routine SplashManager::Fill_routine(float percentage) {
    return Animate(kFillSeconds, [this, start = loadingImage->FillAmount(), percentage](float progress) {
        loadingImage->SetFillAmount(std::lerp(start, percentage, progress));
    });
}

Routine SplashManager::Disapear() {
    co_await Animate(kFadeSeconds, [this](float progress) { canvasGroup->SetAlpha(1 - progress); });
    Object().Destroy();
}

SplashManager& BuildSplash(SceneObject& scene) {
    SceneObject& root = scene.AddChild("SplashManager");
    root.Add<Canvas>(kCanvasOrder);
    SplashManager& splash = root.Add<SplashManager>();
    splash.canvasGroup = root.Add<CanvasGroup>();

    Backdrop(root);
    Logo(root, place::Centred(kLogoSize, {0, 160}));
    splash.loadingImage = ProgressBar(root, "loadingImage", {.place = place::Centred({600, 28}, {0, -120})});
    splash.loadingText =
        Text(root, "loadingText", {.place = place::Centred({600, 72}, {0, -200}), .paint = Role::Quiet});
    return splash;
}

}  // namespace quendale
