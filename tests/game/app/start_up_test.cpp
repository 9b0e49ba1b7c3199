/*
 * Launches the whole game and follows its start from the splash to the title, with fake services
 * where a test needs a failure or a record of what was asked. Saves, settings and remote values
 * are laid down before the launch they should affect, while replacement services go in after
 * Launch and before the step that uses them. The tests then wait for a screen, a popup or a
 * condition and read the state. Several quit and launch again, because the data folder carries
 * values from one start to the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/app/controller.h"
#include "game/app/splash_manager.h"
#include "game/config/settings_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/progress/progress_manager.h"
#include "kit/localization/localization_manager.h"
#include "services/ad_mediation.h"
#include "services/ad_quality_service.h"
#include "services/remote_config_service.h"
#include "support/fake_dependency_service.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using StartUp = GameTest;

// Breaks a start in two places: SetDefaults and Fetch both go through Activate and throw "broken",
// and looking up campaign_settings throws "unreadable". Other keys give nullptr, as though no
// remote value existed, so their readers are left with their own defaults.
class BrokenRemoteConfig : public RemoteConfigService {
    void SetDefaults(RemoteValues, const Tracked&, std::function<void()>) override { Activate(); }
    void Fetch(const Tracked&, std::function<void(bool)>) override { Activate(); }
    void Activate() override { throw std::runtime_error("broken"); }
    const RemoteValue* Find(const std::string& key) const override {
        if (key == "campaign_settings") throw std::runtime_error("unreadable");
        return nullptr;
    }
};

// Remembers which units the adverts ask for, and never fills them.
class UnitsAsked final : public AdMediation {
public:
    std::vector<std::string> fullScreen;

    void Initialize() override {}
    // The Loaded callback is dropped without a call, so the asker hears of neither success nor
    // failure.
    void Load(FullScreenFormat, const std::string& unit, const Tracked&, Loaded) override {
        fullScreen.push_back(unit);
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdPosition) override { return nullptr; }
    std::shared_ptr<BannerView> CreateBannerAt(const std::string&, const Rect&) override { return nullptr; }
};

// Remembers what the ad-quality guard asks of its service.
class QualityAsked final : public AdQualityService {
public:
    // Empty until Initialize is called, which tells a guard that never started from one that
    // started with default settings.
    std::optional<AHSdkConfiguration> configuration;
    // Unwatch does not take anything out, so this lists each unit that was ever watched, in order.
    std::vector<std::string> watched;

    void Initialize(AHAdSdk, const AHSdkConfiguration& given) override { configuration = given; }
    void Watch(AHAdFormat, const std::string& unit) override { watched.push_back(unit); }
    void Unwatch(AHAdFormat, const std::string&) override {}
    AHAdStateResult GetInterstitialState(const std::string&) override { return AHAdStateResult::Verified; }
};

TEST_F(StartUp, TheBarClimbsByItsStepsAndTheTitleFollowsTheFixedWaits) {
    Launch();
    EXPECT_EQ(TextOf("loadingText"), "Loading...");

    std::vector<float> fills;
    // The limit of 10 seconds ends the loop when a start hangs, so that the checks below fail
    // instead of the test running forever.
    while (Screen().empty() && Time().now < 10) {
        fills.push_back(SplashManager::Instance().loadingImage->FillAmount());
        Frames();
    }

    // Once the main scene has set it back to empty, the bar only climbs, resting now and then on its way to
    // full, which it is when the title comes.
    const auto lastEmpty = std::find(fills.rbegin(), fills.rend(), 0.0f);
    ASSERT_NE(lastEmpty, fills.rend());
    // The base of a reverse iterator lies one past its element, so one step back gives the last
    // empty fill itself. For fills of 0, 0.1, 0, 0.2, 1 the climb starts at index 2, and the
    // earlier fall from 0.1 to 0 is left out of the sorted check.
    const auto climb = lastEmpty.base() - 1;
    EXPECT_TRUE(std::is_sorted(climb, fills.end()));
    EXPECT_EQ(fills.back(), 1);
    std::set<float> rests;
    // Two equal neighbours mean that the bar stood still for a frame. The set counts a level once
    // however long the bar rests there, and the loop stops one short of the end because it reads
    // fill[1].
    for (auto fill = climb; fill + 1 != fills.end(); ++fill) {
        if (*fill == fill[1] && *fill > 0 && *fill < 1) rests.insert(*fill);
    }
    EXPECT_GE(rests.size(), 3u);
    // One second of splash and seven pauses.
    EXPECT_NEAR(Time().now, 3.8, 0.1);
    // The title's screen opens while the splash may still be fading, so its removal is checked a
    // moment later.
    Wait(0.3);
    EXPECT_FALSE(SplashManager::Instantiated());
    EXPECT_TRUE(log.Has("[Bootstrap] Firebase result: OK"));
}

TEST_F(StartUp, AStepThatThrowsIsLoggedAndTheRestStillComesUp) {
    const Json campaign{{"campaign_progress", {"0&&&0_0;9&&&"}}};
    Store("campaign_manager", campaign);
    Launch();
    // The fake goes in as soon as the Controller exists, which is before the start turns to remote
    // configuration; later, the real steps would have run already.
    WaitUntil([] { return Controller::Instantiated(); });
    Provide<RemoteConfigService>(std::make_shared<BrokenRemoteConfig>());

    WaitForScreen("MAIN");
    // The list must match exactly and in order: "broken" from bringing up the service, then
    // "unreadable" from the campaign's look-up. The second entry shows that the start went on
    // after the first.
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("start-up: broken", "start-up: unreadable"));
    // The wallet starts after the campaign, and had only its own default to go by.
    EXPECT_EQ(TextOf("coinsText"), "200");
    EXPECT_EQ(CampaignManager::Instance().Save(), campaign) << "the next save would wipe out the progress";
}

TEST_F(StartUp, NothingIsSavedBeforeItIsLoadedAndRemoteAdvertSettingsServeTheNextStart) {
    Launch();
    // At 1.2 seconds the one-second splash is just over and the saves have not been loaded. A save
    // made on pausing now would write defaults over a player's record, so neither file may appear.
    Wait(1.2);
    Game().SetPaused(true);
    EXPECT_FALSE(exists(dataFolder / "config.dat"));
    EXPECT_FALSE(exists(dataFolder / "settings_manager"));

    Game().SetPaused(false);
    Wait(0.4);
    // This is 1.6 seconds into the first start, and the cascade is still empty. The second start
    // has it after the same 1.6 seconds, so it must come from what the first one stored and not
    // from a new fetch.
    EXPECT_FALSE(Controller::ConfigData()->Ads_Cascade);
    WaitForScreen("MAIN");
    Quit();

    Launch();
    Wait(1.6);
    EXPECT_EQ(Controller::ConfigData()->Ads_Cascade.value().Rewarded, "admob,huawei");
    EXPECT_EQ(Controller::ConfigData()->CMPConsent.time_since_last_popup_minutes, 10080);
}

TEST_F(StartUp, TheAdvertsOfAFreshInstallStartFromTheNewRecordAndTheRemoteValuesServeTheNextStart) {
    // Consent is required in both launches, yet only the second asks for it: the first still goes
    // by the record of a fresh install.
    settings["consent_required"] = true;
    // Shared with the game, so the recorders can be read after they are provided. Each launch
    // makes a new pair, so the second one's lists hold nothing from the first.
    struct Asked {
        std::shared_ptr<UnitsAsked> units = std::make_shared<UnitsAsked>();
        std::shared_ptr<QualityAsked> quality = std::make_shared<QualityAsked>();
    };
    const auto launch = [this] {
        Asked asked;
        Launch();
        // Recorders provided any later could miss the first units asked for.
        WaitUntil([] { return Controller::Instantiated(); });
        Provide<AdMediation>(asked.units);
        Provide<AdQualityService>(asked.quality);
        return asked;
    };
    // Interstitials other than those the game ships with, to tell the remote cascade from its own.
    const std::vector<std::string> remoteUnits{"quendale-android/interstitial"};
    const std::vector<std::string> ownUnits{"quendale-android/interstitial-premium"};
    // The first launch still asks for quendale-android/interstitial-premium, its own unit. The
    // second goes by the stored cascade and asks for quendale-android/interstitial instead.
    SetRemoteValues({{"ads", R"({"cascade": {"Interstitials": "admob"}})"}});

    Asked first = launch();
    WaitForScreen("MAIN");
    Wait(1);
    EXPECT_FALSE(Sees("consentAcceptButton"));
    EXPECT_THAT(Journal({{"call", "consent"}}), testing::IsEmpty());
    EXPECT_THAT(Journal({{"name", "CMP_CONSENT_STATUS"}}), testing::IsEmpty());
    EXPECT_THAT(first.units->fullScreen, testing::Contains(ownUnits[0]));
    EXPECT_THAT(first.units->fullScreen, testing::Not(testing::Contains(remoteUnits[0])));
    ASSERT_TRUE(first.quality->configuration);
    // On the first launch the guard starts with sounds on, a limit of 0 and nothing watched; the
    // next one mutes, limits to 15 seconds and watches the remote unit.
    EXPECT_FALSE(first.quality->configuration->muteAdSounds);
    EXPECT_EQ(first.quality->configuration->fullScreenTimeLimitSeconds, 0);
    EXPECT_THAT(first.quality->watched, testing::IsEmpty());
    Quit();

    Asked next = launch();
    Tap("consentAcceptButton");
    WaitUntil([&] { return !next.units->fullScreen.empty(); });
    EXPECT_THAT(Journal({{"name", "CMP_CONSENT_STATUS"}}), testing::SizeIs(1));
    EXPECT_THAT(next.units->fullScreen, testing::Contains(remoteUnits[0]));
    EXPECT_THAT(next.units->fullScreen, testing::Not(testing::Contains(ownUnits[0])));
    ASSERT_TRUE(next.quality->configuration);
    EXPECT_TRUE(next.quality->configuration->muteAdSounds);
    EXPECT_EQ(next.quality->configuration->fullScreenTimeLimitSeconds, 15);
    EXPECT_THAT(next.quality->watched, testing::Contains(remoteUnits[0]));
}

TEST_F(StartUp, AFailedDependencyCheckIsNamedAndChangesNothingElse) {
    Launch();
    const auto dependencies = std::make_shared<FakeDependencyService>();
    dependencies->status = DependencyStatus::UnavailableOther;
    Provide<DependencyService>(dependencies);

    WaitForScreen("MAIN");
    EXPECT_TRUE(log.Has("[Bootstrap] Firebase result: ERROR"));
    // The same 101 as a fresh install without remote values gets below, and not the 200 of a
    // wallet left to its own default, so the remote configuration step still did its work.
    EXPECT_EQ(TextOf("coinsText"), "101");
}

TEST_F(StartUp, OnAFreshInstallTheManagersStartWithTheRemoteValuesOfThatStart) {
    const struct {
        std::optional<Json> remote;
        int coins;
        bool timed;
    } cases[] = {
        {std::nullopt, 101, true},
        {Json{{"starting_coins", 250}, {"campaign_settings", R"({"use_timer": false})"}}, 250, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.coins);
        // The game has to quit before the folder is emptied, as a running one could write its
        // saves back. Clearing settings as well keeps the first case from reaching into the
        // second.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) remove_all(entry);
        settings = Json::object();
        if (each.remote) SetRemoteValues(*each.remote);

        Start();
        EXPECT_EQ(Coins(), each.coins);
        EXPECT_EQ(CampaignManager::Instance().UsesTimer(), each.timed);
    }
}

TEST_F(StartUp, TheStoredLanguageAndThemeAreInForceAtTheTitle) {
    locale = "de-DE";
    Start();
    const Color light = World::Current().GetDisplay().background;
    SettingsManager::Instance().SetDarkMode(true);
    const Color dark = World::Current().GetDisplay().background;
    // If both themes had the same background, the comparison after the restart would prove
    // nothing.
    EXPECT_NE(dark, light);

    // With the device now set to English, "de" can only come from the stored language.
    locale = "en-US";
    Restart();
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguageCode(), "de");
    EXPECT_EQ(World::Current().GetDisplay().background, dark);
}

TEST_F(StartUp, PrizesThatAnOlderSavePassedArePaidOnce) {
    Start();
    Json chunks = Json::array();
    // Marks all levels of the first four chunks, 0 to 3, as solved, in the form in which the
    // campaign saves them.
    for (int index = 0; index < 4; ++index) {
        CampaignChunkProgress chunk(index);
        const QDCampaignLevels levels = LevelData().GetChunk(index)->GetLevels();
        for (const auto& level : levels) chunk.solvedLevels.push_back({level->ID, 10});
        chunks.push_back(chunk.ToJson());
    }
    // Quitting comes before Store, so that the running game's own save cannot replace the one made
    // here.
    Quit();
    Store("campaign_manager", {{"campaign_progress", chunks}});
    // Without this file no prize counts as paid, although the campaign is well past some of them.
    remove(dataFolder / "progress_manager");

    Start();
    WaitForPopup("REWARDED_COINS");
    const int coins = Coins();
    EXPECT_EQ(coins, 101 + 10);
    EXPECT_TRUE(SeesText(Localized("MIGRATION_COINS_MESSAGE", 10)));
    EXPECT_EQ(ProgressManager::Instance().Save()["trophies"], Json::array({"TROPHY_2;2;10;True"}))
        << "the star of level 10 ends chunk 2";

    // The payment was recorded at the first start, so this one shows no popup and the wallet stays
    // at 111.
    Restart();
    Wait(3);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace quendale
