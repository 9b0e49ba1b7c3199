/*
 * Opens the settings screen from the main screen and checks its layout, its switches, its language
 * list and the optional privacy button. Actions go through taps and drags, and their effect is
 * read both from the screen and from SettingsManager. Remote values have to be in place before
 * StartAndOpen, because that call launches the game.
 */
#include <gmock/gmock.h>

#include "game/config/languages.h"
#include "game/config/settings_manager.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

class SettingsScreen : public GameTest {
protected:
    void StartAndOpen() {
        Start();
        Enter("settingsButton", "SETTINGS");
    }

    void ExpectEverythingFits() {
        for (const ViewNode& node : Look().nodes) {
            EXPECT_FALSE(node.overflow || node.lacksGlyph) << node.path << ": " << node.text.value_or("");
        }
    }
};

TEST_F(SettingsScreen, ShowsEveryControlWithoutScrolling) {
    StartAndOpen();
    for (const ViewNode& node : FindAll("UISettingsScreen/*")) {
        EXPECT_NE(node.tappable, false) << node.path;
        EXPECT_LE(node.rect.max.y, size.y) << node.path;
    }
    EXPECT_THAT(TextOf("versionText"), testing::MatchesRegex("Version [0-9.]+     build:[0-9]+"));
}

TEST_F(SettingsScreen, ASwitchThatIsOffDisablesItsDetailsAndKeepsTheirValues) {
    StartAndOpen();
    Tap("UIBackgroundItem/button");
    const Rect slider = Node("gridSlider").rect;
    // The drag ends one pixel inside the right edge of the screen, far enough to push the slider
    // to its end wherever its track stops.
    Drag(slider.Centre(), {size.x - 1, slider.Centre().y});

    Tap("UISettingsScreen/*/backgroundButton");
    Tap("gridButton");
    // Leaving and entering again shows that the details are disabled on a newly opened screen too,
    // not just at the moment of the tap.
    Tap("backButton");
    Enter("settingsButton", "SETTINGS");
    EXPECT_FALSE(SettingsManager::Instance().hasBackground);
    EXPECT_FALSE(CanTap("UIBackgroundItem/button"));
    EXPECT_FALSE(CanTap("gridSlider"));

    Tap("UISettingsScreen/*/backgroundButton");
    Tap("gridButton");
    EXPECT_TRUE(CanTap("UIBackgroundItem/button") && CanTap("gridSlider"));
    // Both values were set before the switches went off, so finding them here shows that switching
    // off hides a choice without resetting it.
    EXPECT_EQ(SettingsManager::Instance().backgroundIndex, 3);
    EXPECT_EQ(SettingsManager::Instance().gridIntensity, 3);
}

TEST_F(SettingsScreen, OffersEveryLanguageAndFitsInEach) {
    StartAndOpen();
    // Without this count an empty list would skip the loop and let the checks inside it pass
    // unseen.
    ASSERT_EQ(Macros::languages->size(), 11);
    Tap("languageButton");
    WaitForPopup("LANGUAGE");
    for (const Language& language : *Macros::languages) {
        TapText(language.language);
        EXPECT_EQ(SettingsManager::Instance().language, language.code);
        EXPECT_THAT(TextsOf("languageText2"), testing::ElementsAre(language.language));
        ExpectEverythingFits();
    }
    // The first tap was on the current language, which is no change.
    const nlohmann::json toEnglish{{"property", "LANGUAGE"}, {"value", "en"}};
    EXPECT_THAT(Journal({{"params", toEnglish}}), testing::IsEmpty());

    Tap("UILanguagePopup/*/cancelButton");
    WaitForPopup("");
    // The loop tapped the languages in list order, so the last entry is the one that must remain
    // chosen.
    EXPECT_EQ(TextOf("languageText"), Macros::languages->back().language);
}

TEST_F(SettingsScreen, HasNoPrivacyButtonWhenTheConsentFormIsSwitchedOff) {
    SetRemoteValues({{"cmp_consent", R"({"enabled": false})"}});
    StartAndOpen();
    // Seeing another button first proves that the screen is open, so the missing privacy button is
    // not just a screen that has yet to appear.
    EXPECT_TRUE(Sees("shareButton"));
    EXPECT_FALSE(Sees("privacyPolicyButton"));
}

}  // namespace
}  // namespace quendale
