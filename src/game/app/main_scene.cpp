#include "game/app/main_scene.h"

#include "game/app/controller.h"
#include "game/app/interface.h"
#include "game/config/firebase_manager.h"
#include "game/config/shell_builder.h"
#include "game/wallet/coins_manager.h"
#include "kit/ads/ads_builder.h"
#include "kit/essentials/save_manager.h"

namespace quendale {
namespace {

constexpr float kSaveIntervalSeconds = 30;

void AddSaving(SceneObject& scene) {
    SaveManager& saves = scene.AddChildWith<SaveManager>();
    saves.saveInterval = kSaveIntervalSeconds;
    saves.isInitialized = [] { return *Controller::Initialized; };
}

void AddController(SceneObject& scene) {
    Controller& controller = scene.AddChildWith<Controller>();
    controller._data = QDData::FromResources();
    Provide<QDData>(controller._data);
}

}  // namespace

void BuildMainScene(SceneObject& scene) {
    AddSaving(scene);
    BuildShell(scene);
    BuildAds(scene);
    AddController(scene);

    scene.AddChildWith<CoinsManager>();

    BuildInterface(scene);
}

}  // namespace quendale
