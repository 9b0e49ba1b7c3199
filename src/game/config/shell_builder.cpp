/*
 * Assembles the game's managers and the background of the menus as objects in a scene. BuildShell
 * creates the managers one after another, with AddAnalytics filling in the reporting part, while
 * BuildMenuBackground makes a holder with a pattern child and hands that child's image to the
 * manager on the holder.
 */
#include "game/config/shell_builder.h"

#include "engine/ui/place.h"
#include "game/config/analytics_manager.h"
#include "game/config/background_manager.h"
#include "game/config/facebook_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/config/settings_manager.h"
#include "game/config/sound_manager.h"
#include "kit/localization/localization_manager.h"
#include "kit/network/internet_checker.h"
#include "kit/theme/theme_item.h"
#include "kit/theme/theme_manager.h"

namespace quendale {
namespace {

void AddAnalytics(SceneObject& scene) {
    using namespace Tavrolin::Analytics;
    auto& analytics = scene.AddChildWith<AnalyticsManager>();
    analytics.loggers = {analytics.Object().Add<FirebaseLogger>(), analytics.Object().Add<FacebookLogger>()};
    scene.AddChildWith<FacebookManager>();
}

}  // namespace

FirebaseManager& BuildShell(SceneObject& scene) {
    scene.AddChildWith<ThemeManager>();
    // A label of an earlier scene may have called for it already.
    if (!LocalizationManager::HasInstance()) scene.AddChildWith<LocalizationManager>();
    AddAnalytics(scene);
    // The table is filled in after creation, so it must be in place before the manager's OnStart
    // looks for looping sounds.
    scene.AddChildWith<SoundManager>().soundInfos = GameSoundTable();
    // Comes after SoundManager, which its OnStart uses, and before FirebaseManager, so that its
    // subscription to remote updates is made first.
    scene.AddChildWith<SettingsManager>();
    scene.AddChildWith<RemoteConfig>();
    scene.AddChildWith<InternetChecker>();
    return scene.AddChildWith<FirebaseManager>();
}

BackgroundManager& BuildMenuBackground(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("BackgroundManager", place::Fill());
    SceneObject& pattern = holder.AddChild("background", place::Fill());
    auto& manager = holder.Add<BackgroundManager>();
    manager.backgroundImages = GameBackgrounds();
    manager.background = pattern.Add<Image>(Sprite(), ImageMode::Tiled);
    AddThemeColor(pattern, ThemeItem::ColorType::Color_BackgroundPattern);
    return manager;
}

}  // namespace quendale
