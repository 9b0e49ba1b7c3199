#include "game/app/main_scene.h"

#include "game/app/controller.h"
#include "game/app/deeplink_manager.h"
#include "game/app/interface.h"
#include "game/config/firebase_manager.h"
#include "game/config/shell_builder.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/classic/classic_manager.h"
#include "game/modes/daily/daily_challenge_manager.h"
#include "game/modes/daily/daily_reward_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/progress_manager.h"
#include "game/progress/statistics_manager.h"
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
    // While the splash waits, before the start-up loads the level data.
    controller._data->ReadWordsAhead();
    Provide<QDData>(controller._data);
}

void AddProgress(SceneObject& scene, FirebaseManager& firebase) {
    scene.AddChildWith<StatisticsManager>();
    scene.AddChildWith<ProgressManager>();
    firebase.totalSessionCount = []() -> std::optional<int> {
        const StatisticsManager& statistics = *StatisticsManager::Instance();
        if (!statistics.IsLoaded()) return std::nullopt;
        return statistics.StatsData()._TotalSessions;
    };
}

}  // namespace

void BuildMainScene(SceneObject& scene) {
    AddSaving(scene);
    FirebaseManager& firebase = BuildShell(scene);
    BuildAds(scene);
    AddController(scene);

    scene.AddChildWith<GameManager>();
    scene.AddChildWith<CampaignManager>();
    scene.AddChildWith<CoinsManager>();
    AddProgress(scene, firebase);
    scene.AddChildWith<ClassicManager>();
    scene.AddChildWith<DailyChallengeManager>();
    scene.AddChildWith<DailyRewardManager>();
    scene.AddChildWith<MessageManager>();
    scene.AddChildWith<DeeplinkManager>();
    firebase.routePushData = DeeplinkManager::ProcessPushData;

    BuildInterface(scene);
}

}  // namespace quendale
