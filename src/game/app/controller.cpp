/*
 * Runs start-up as one routine: it waits for the asset bundles, loads the level data and the
 * configuration record, waits for Firebase to settle, starts the managers and the adverts, and
 * then replaces the splash with the main menu. Most of the work runs in guarded steps, so a
 * failure costs only its own step. The record then stays in `config`, takes in remote updates, and
 * is saved when the game pauses, loses focus or quits.
 */
#include "game/app/controller.h"

#include "game/app/splash_manager.h"
#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/config/settings_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/classic/classic_manager.h"
#include "game/modes/daily/daily_challenge_manager.h"
#include "game/modes/daily/daily_reward_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/progress_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/wallet/coins_manager.h"
#include "kit/ads/ads_manager.h"
#include "kit/ads/app_harbr_manager.h"
#include "kit/essentials/asset_bundle_manager.h"
#include "kit/essentials/save_manager.h"
#include "kit/localization/localization_manager.h"
#include "kit/theme/theme_item.h"
#include "platform/enum_name.h"

namespace quendale {
namespace {

constexpr float kPauseBetweenSteps = 0.4f;
constexpr float kMigrationPopupDelay = 2;
constexpr int kPremiumBannerTimeoutSeconds = 300;

void Step(const std::function<void()>& work) {
    console::Guard("start-up", work);
}

// Takes a share from 0 to 1, and does nothing when there is no splash to show it.
void ShowProgress(float share) {
    if (SplashManager::Instantiated()) SplashManager::Instance().SetLoadingPercentage(share);
}

// Pays for the campaign prizes that were passed before the game had any.
void MigrateProgress() {
    ProgressManager& progress = ProgressManager::Instance();
    if (!progress.NeedsMigration()) return;
    const QDCampaignChunk* reached = CampaignManager::Instance().GetCurrentChunk();
    // Without a current chunk the migration counts from index 0.
    const int coins = progress.MigrateData(reached ? reached->index : 0);
    if (coins == 0) return;

    // The coins are added first because the popup is given the transaction that this returns.
    const int transaction = CoinsManager::Instance().AddCoins(coins);
    const std::string text =
        Localized("STATS_CONGRATULATIONS") + "\n" + Localized("MIGRATION_COINS_MESSAGE", coins);
    ScreenManager::Instance().ShowDelayed(POPUPS::REWARDED_COINS, {coins, transaction, text}, {},
                                          kMigrationPopupDelay);
}

}  // namespace

// Points into the optional itself, so it stays null if the loading step failed. Callers must test
// it.
ConfigData* Controller::ConfigData() {
    auto& config = Instance().config;
    return config ? &*config : nullptr;
}

void Controller::OnStart() {
    World::Current().SetKeepAwake(true);
    // Both are connected before loading starts, so they are in place when the first screen opens.
    ConnectRules();
    ConnectShareActions();
    StartRoutine(LoadInfo());
    ShowProgress(0);
    if (SceneObject* debug = World::Current().FindObject("CanvasDebug")) debug->SetActive(false);
}

// A phone may end a paused app without any further call, so saving on quitting alone would not be
// enough.
void Controller::OnPause(bool paused) {
    if (paused) SaveConfig();
}

void Controller::OnFocus(bool focused) {
    if (!focused) SaveConfig();
}

Routine Controller::LoadInfo() {
    // Subscribed before the first wait, so that an update which comes during any of the waits
    // below is not missed.
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &Controller::OnRemoteConfigUpdated);
    // The instance is tested first because it may not exist yet.
    co_await Until(
        [] { return AssetBundleManager::Instance() && AssetBundleManager::Instance()->Initialized(); });
    co_await Seconds(kPauseBetweenSteps);

    Step([this] { _data->LoadInfo(); });
    // If this fails, `config` stays empty and start-up goes on without a record.
    Step([this] { config = quendale::ConfigData::Load(quendale::ConfigData::kRecordName); });
    // The adverts start from the record as the last run left it: what this run's remote update brings, even
    // when it comes before they start, is kept for the next start.
    const std::optional<quendale::ConfigData> loaded = config;
    ShowProgress(0.3f);
    co_await Seconds(kPauseBetweenSteps);

    Step([this] { _data->ProcessData(); });
    ShowProgress(0.6f);
    Step([] { StatisticsManager::Instance()->Init(); });
    co_await Seconds(kPauseBetweenSteps);

    // Any outcome ends the wait, a failure included, so the steps below must cope without
    // Firebase.
    co_await Until([] { return *FirebaseManager::Status != FirebaseManager::STATUS::INITIALIZING; });
    console::Info("[Bootstrap] Firebase result: {}", EnumName(*FirebaseManager::Status));
    Step([] { RemoteConfig::Instance().Initialize(); });
    ShowProgress(0.7f);
    co_await Seconds(kPauseBetweenSteps);

    InitManagers();
    // `value()` throws when no record was loaded. The throw stays within the step, so the adverts
    // are left out and the menu still comes. The same holds for InitAds below.
    Step([&loaded] { InitAdQuality(loaded.value().AppHarbr); });
    co_await Seconds(kPauseBetweenSteps);

    Step([&loaded] { InitAds(loaded.value()); });
    ShowProgress(0.9f);
    co_await Seconds(kPauseBetweenSteps);

    ShowProgress(1);
    co_await Seconds(kPauseBetweenSteps);

    // The splash is told to go and the frame is allowed to end before the menu opens.
    FinishLoading();
    co_await EndOfFrame();

    ShowMainMenu();
    console::Info("Controller Load Info Finished");
}

// Each manager has a step of its own; in a shared one, the first failure would keep the rest from
// starting.
void Controller::InitManagers() {
    Step([] { GameAnalytics().Initialize(); });
    Step([] { CampaignManager::Instance().Init(); });
    Step([] { ClassicManager::Instance().Init(); });
    Step([] { CoinsManager::Instance().Init(); });
    Step([] { MessageManager::Instance().Init(); });
    Step([] { ProgressManager::Instance().Init(); });
    Step([] { DailyChallengeManager::Instance().Init(); });
    Step([] { DailyRewardManager::Instance().Init(); });
}

void Controller::InitAdQuality(const RC_AppHarbr& settings) {
    AppHarbrManager::Instance()->Initialize(
        AppHarbrInitParams{.ReportAdIncidents = settings.report_incidents,
                           .ReportAdBlocks = settings.report_blocks,
                           .InterstitialAdTimeLimit = settings.interstitial_time_limit,
                           .MuteSounds = settings.mute_sounds},
        settings.enabled, settings.enabled);
}

// Gets the copy made at loading, not `config`, which a remote update may have changed since.
void Controller::InitAds(const quendale::ConfigData& record) {
    const RC_CMPConsent& consent = record.CMPConsent;
    AdsManager::Instance()->Initialize({.adCascade = record.Ads_Cascade,
                                        .consentEnabled = consent.enabled,
                                        .consentCheckInterval = consent.time_since_last_popup_minutes,
                                        .mediator = AdsManager::MEDIATOR::ADMOB,
                                        .bannerPremiumBannerTimeoutSec = kPremiumBannerTimeoutSeconds});
}

void Controller::FinishLoading() {
    *Initialized = true;
    Step([] { LocalizationManager::Instance()->ChangeLanguage(SettingsManager::Instance().language); });
    SettingsManager::OnDarkModeChanged->Subscribe(*this, &Controller::UpdateCameraBackground);
    // Applies the theme already in force; the subscription above is for later switches.
    Step([this] { UpdateCameraBackground(); });
    if (SplashManager::Instantiated()) SplashManager::Instance().SelfDestruct();
}

void Controller::ShowMainMenu() {
    // The menu comes before the migration, whose delayed popup then appears over it.
    Step([] { ScreenManager::Instance().Show(SCREENS::MAIN); });
    Step(MigrateProgress);
}

void Controller::OnRemoteConfigUpdated() {
    // An update may arrive before the record is loaded. There is then nothing to refresh, and only
    // the save below is made.
    if (config) {
        config->UpdateAdsInfo();
        config->UpdateIDFAInfo();
    }
    SaveManager::Instance()->ForceSaveNow();
}

void Controller::UpdateCameraBackground() {
    // Without a theme the background keeps the colour it has.
    if (const ThemeData* theme = CurrentTheme()) World::Current().SetBackgroundColor(theme->background);
}

void Controller::SaveConfig() {
    // A pause early in start-up finds no record, and so leaves the stored one as it is.
    if (config) config->Save();
}

}  // namespace quendale
