/*
 * Checks SettingsManager from its first run to later restarts: where the initial values come from,
 * how they are saved, and how they reach the theme, the language, the sound and the menu
 * background. A setter changes the value, saves the record, raises an event and reports a user
 * property, and the tests look at each of these ends. StoreRecord or served remote values must be
 * in place before Launch, since the manager reads its record as it starts.
 */
#include "game/config/settings_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "game/config/background_manager.h"
#include "game/config/languages.h"
#include "game/config/remote_config.h"
#include "game/config/shell_test.h"
#include "game/config/sound_manager.h"
#include "kit/localization/localization_manager.h"
#include "kit/theme/theme_manager.h"
#include "services/remote_config_service.h"

namespace quendale {
namespace {

class Settings : public ShellTest {
protected:
    static SettingsManager& Get() { return SettingsManager::Instance(); }
};

TEST_F(Settings, AFirstRunTakesTheDevicesLanguageAndSwitchesAllButDarkModeOn) {
    device->SetLocale("de-DE");
    Launch();
    Frames();

    // The whole record is compared, so a key that is added, dropped or renamed fails here too.
    EXPECT_EQ(Get().Save(), ParseJson(R"({"language": "de", "dark_mode": false, "has_background": true,
        "background_index": 0, "has_grid": true, "grid_intensity": 0, "has_sound": true, "has_music": true,
        "use_colors": true, "interstitial_init_delay": 5, "interstitial_delay": 2, "appRaterInitDelay": 5,
        "appRaterShown": false, "appRaterNextTime": "20260314100000", "showed_push_permission": false})"));
    EXPECT_EQ(ThemeManager::GetCurrentTheme(), "_LightMode");
    EXPECT_EQ(Macros::GetLanguageExtended(), "Deutsch");
    EXPECT_EQ(Macros::GetLanguageExtended("xx"), "");
}

TEST_F(Settings, TheDevicesLanguageBecomesOneThatIsOffered) {
    const struct {
        const char* language;
        const char* country;
        const char* expected;
    } cases[] = {{"pt-PT", "", "pt"}, {"pt-BR", "", "pt-br"}, {"pt", "BR", "pt-br"},
                 {"pt", "PT", "pt"},  {"SV", "SE", "sv"},     {"ja", "JP", "en"}};
    for (const auto& each : cases) {
        Restart();
        // Each case must be a first run. With the record still there, the language saved by the
        // case before would be used instead of the device's.
        std::filesystem::remove(dataFolder / "settings_manager");
        device->language = each.language;
        device->country = each.country;
        Launch();
        EXPECT_EQ(Get().language, each.expected) << each.language << " " << each.country;
    }
}

TEST_F(Settings, AFirstRunUsesTheRemoteSettingsWhenTheyAreAlreadyThere) {
    const Tracked owner;
    const std::string remote =
        R"({"dark_mode": true, "has_grid": false, "grid_intensity": 2, "background_index": 1})";
    Service<RemoteConfigService>().SetDefaults({{"settings", remote}}, owner, [] {});
    // Lets the remote defaults take effect before the manager is created, which is the situation
    // under test.
    Frames();
    Launch();

    EXPECT_TRUE(Get().isDarkMode);
    EXPECT_EQ(Get().backgroundIndex, 1);
    EXPECT_EQ(Get().gridIntensity, 0);
}

TEST_F(Settings, EveryValueSurvivesARestartAndIsAppliedAgain) {
    Launch();
    Frames();
    Get().ChangeLanguage("tr");
    // These fields are assigned directly, without a setter. They stand before the setters below,
    // which save the whole record.
    Get().AppRaterShown = Get().ShowedPushPermission = true;
    Get().AppRaterNextTime = *ParseIsoTime("2027-01-02T03:04:05");
    Get().SetDarkMode(true);
    Get().SetBackground(false, 3);
    // The intensity is cut to a whole number, not rounded: 2.9 is kept as 2, as checked after the
    // restart.
    Get().SetGrid(false, 2.9f);
    Get().SetSound(false);
    Get().SetMusic(false);
    Get().SetColors(false);
    const Json before = Get().Save();
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguageCode(), "tr");

    Restart();
    // The sound manager keeps a record of its own. Without it, the silence checked below can only
    // come from the settings being applied again.
    std::filesystem::remove(dataFolder / "sound_manager");
    Launch();
    Frames();
    EXPECT_EQ(Get().Save(), before);
    EXPECT_EQ(Get().gridIntensity, 2);
    EXPECT_EQ(ThemeManager::GetCurrentTheme(), "_DarkMode");
    EXPECT_FALSE(SoundManager::Instance().IsMusicOn());
    EXPECT_FALSE(SoundManager::Instance().IsSoundEffectsOn());
}

TEST_F(Settings, EachSetterSavesAnnouncesAndReports) {
    Launch();
    Frames();
    const struct {
        std::function<void()> change;
        Event<>& event;
        const char* key;
        const char* property;
        // The rows run one after another in the same launch, and each must flip the bool under its
        // key. The order of the two background rows therefore matters: the first switches it off,
        // so that the second can switch it on and report the index.
        const char* value;
    } cases[] = {
        {[] { Get().SetDarkMode(true); }, *SettingsManager::OnDarkModeChanged, "dark_mode", "DARK_MODE",
         "ON"},
        {[] { Get().SetBackground(false, -1); }, *SettingsManager::OnBackgroundChanged, "has_background",
         "BACKGROUND", "OFF"},
        {[] { Get().SetBackground(true, 3); }, *SettingsManager::OnBackgroundChanged, "has_background",
         "BACKGROUND", "3"},
        {[] { Get().SetGrid(false, 1); }, *SettingsManager::OnGridChanged, "has_grid", "GRID", "1"},
        {[] { Get().SetSound(false); }, *SettingsManager::OnSoundChanged, "has_sound", "SOUND", "OFF"},
        {[] { Get().SetMusic(false); }, *SettingsManager::OnSoundChanged, "has_music", "MUSIC", "OFF"},
        {[] { Get().SetColors(false); }, *SettingsManager::OnColorsChanged, "use_colors", "COLORS", "OFF"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.property);
        // A new listener for each row, so that the count starts at zero. Sound and music share one
        // event, and a change of either must raise it once.
        Tracked listener;
        int heard = 0;
        each.event.Subscribe(listener, [&] { ++heard; });
        const bool was = Get().Save()[each.key];

        each.change();
        EXPECT_EQ(heard, 1);
        // The fallback is the old value, so a key missing from the saved record fails the check as
        // well.
        EXPECT_EQ(SaveManager::LoadSave(Get()).value()[each.key].AsBool(was), !was);
        EXPECT_EQ(Events("settings").back(),
                  nlohmann::json({{"property", each.property}, {"value", each.value}}));
    }
}

TEST_F(Settings, WhatARecordLacksOrHoldsOutOfRangeFallsBack) {
    // An index or intensity out of range becomes 0, and a time that cannot be read becomes the
    // present. The keys left out, such as the music switch, take their first-run values.
    StoreRecord("settings_manager",
                R"({language:"fr",background_index:9,grid_intensity:-1,appRaterNextTime:"soon"})");
    Launch();

    EXPECT_EQ(Get().language, "fr");
    EXPECT_EQ(Get().backgroundIndex, 0);
    EXPECT_EQ(Get().gridIntensity, 0);
    EXPECT_TRUE(Get().hasMusic);
    EXPECT_EQ(SettingsManager::AppRaterInitDelay(), 5);
    EXPECT_EQ(Get().AppRaterNextTime, LocalNow());

    // NaN compares false with every bound, so a simple check for "too small" or "too large" would
    // let it pass, and converting it to an int is undefined.
    Get().SetGridIntensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Get().gridIntensity, 0);
}

TEST_F(Settings, RemoteDelaysArriveWithTheUpdate) {
    // All three differ from the first-run values of 5, 2 and 5, so the checks cannot pass without
    // the update.
    ServeRemoteConfig(R"({"interstitial_init_delay": 7, "interstitial_delay": 3, "apprater_init_delay": 9})");
    Launch();
    RemoteConfig::Instance().Initialize();
    Wait(0.2);

    EXPECT_EQ(SettingsManager::InterstitalsInitialDelay(), 7);
    EXPECT_EQ(SettingsManager::InterstitalsDelay(), 3);
    EXPECT_EQ(SettingsManager::AppRaterInitDelay(), 9);
}

TEST_F(Settings, AudioComesBackFromAnAdvertAsItWas) {
    Launch();
    // Music is off before the advert. Resuming must bring back the effects, which were on, without
    // switching on the music as well.
    Get().SetMusic(false);
    Get().MuteAudioForAds();
    EXPECT_FALSE(SoundManager::Instance().IsSoundEffectsOn());

    Get().ResumeAudioFromAds();
    EXPECT_TRUE(SoundManager::Instance().IsSoundEffectsOn());
    EXPECT_FALSE(SoundManager::Instance().IsMusicOn());
}

TEST_F(Settings, TheMenuBackgroundShowsFromTheStartAndFollowsChanges) {
    StoreRecord("settings_manager", "{has_background:true,background_index:2}");
    Launch();
    const BackgroundManager& backgrounds = BuildMenuBackground(Root());
    const Image& image = *backgrounds.background;
    Frames();
    EXPECT_THAT(backgrounds.backgroundImages, testing::Each(testing::IsTrue()));
    // No change event has been raised here, so the image must have taken index 2 from the stored
    // settings by itself.
    EXPECT_EQ(image.ShownSprite(), backgrounds.GetSprite(2));

    // Switching off with -1 hides the image but does not overwrite the chosen index, so the
    // current sprite is still number 2.
    Get().SetBackground(false, -1);
    EXPECT_FALSE(image.Object().IsActive());
    EXPECT_EQ(backgrounds.GetCurrentSprite(), backgrounds.GetSprite(2));

    Get().SetBackground(true, 1);
    EXPECT_TRUE(image.Object().IsActive());
    EXPECT_EQ(image.ShownSprite(), backgrounds.GetSprite(1));
}

}  // namespace
}  // namespace quendale
