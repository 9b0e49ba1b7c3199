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

template <class Manager>
Manager& AddManager(SceneObject& scene) {
    return scene.AddChild(TypeName(typeid(Manager))).template Add<Manager>();
}

void AddAnalytics(SceneObject& scene) {
    using namespace Tavrolin::Analytics;
    auto& analytics = AddManager<AnalyticsManager>(scene);
    analytics.loggers = {analytics.Object().Add<FirebaseLogger>(), analytics.Object().Add<FacebookLogger>()};
    AddManager<FacebookManager>(scene);
}

}  // namespace

FirebaseManager& BuildShell(SceneObject& scene) {
    AddManager<ThemeManager>(scene);
    // A label of an earlier scene may have called for it already.
    if (!LocalizationManager::HasInstance()) AddManager<LocalizationManager>(scene);
    AddAnalytics(scene);
    AddManager<SoundManager>(scene).soundInfos = GameSoundTable();
    AddManager<SettingsManager>(scene);
    AddManager<RemoteConfig>(scene);
    AddManager<InternetChecker>(scene);
    return AddManager<FirebaseManager>(scene);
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
