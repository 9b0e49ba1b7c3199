/*
 * Changes settings through the screen and checks each change in several places: the reported
 * events, the labels and switches on show, the words on a board, and the same screen after a
 * restart. Helpers read all switches or all reports at once, so a test can compare the whole state
 * before and after. What must already be stored or set for the device is put in place before
 * `Start`.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/config/background_manager.h"
#include "game/config/settings_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/settings/ui_toggle_switch.h"
#include "platform/ticks.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// `SwitchPositions` answers in this order, so the expected lists below depend on it. The
// background switch needs its screen in the path, because the message panel has a
// `backgroundButton` too.
constexpr std::array kSwitches{"darkModeButton", "UISettingsScreen/*/backgroundButton",
                               "gridButton",     "soundButton",
                               "musicButton",    "colorsButton"};

std::vector<std::string> GermanWords() {
    std::vector<std::string> words;
    for (const auto& category : LevelData().GetCategories()) {
        for (const auto& word : category->GetWords()) words.push_back(word->GetWord("de"));
    }
    return words;
}

class SettingsJourney : public CampaignTest {
protected:
    // Serves the list of categories as well, whose back button answers to the same path.
    void LeaveSettings() { Tap("menuContainer/*/backButton"); }

    std::vector<float> SwitchPositions() {
        std::vector<float> positions;
        positions.reserve(kSwitches.size());
        for (const char* name : kSwitches)
            positions.push_back(Node(name).object->Require<UIToggleSwitch>().GetAnimatorValue());
        return positions;
    }

    // Each as "PROPERTY=value".
    std::vector<std::string> ReportedChanges() const {
        std::vector<std::string> changes;
        for (const auto& line : Events("settings")) {
            changes.push_back(line["params"].value("property", "") + "=" + line["params"].value("value", ""));
        }
        return changes;
    }
};

TEST_F(SettingsJourney, EveryChangeIsReportedAndOutlivesARestart) {
    startTime = *ParseIsoTime("2026-03-07T10:00:00");
    // Stored before the start, so that the game finds the draft when it loads. Its date is written
    // in ticks.
    Store("messages_manager",
          {{"ID", 1}, {"drafts", {fmt::format("1|Fox|QUICK FOX|{}|-1", ToTicks(startTime))}}});
    Start();
    Enter("settingsButton", "SETTINGS");
    EXPECT_THAT(SwitchPositions(), ElementsAre(0, 1, 1, 1, 1, 1));
    // The background and the grid are chosen while their switches are still on; the loop below
    // turns both off.
    Tap("UIBackgroundItem/button");
    const Rect slider = Node("gridSlider").rect;
    // A tap at 0.66 of the width sets the value 2, which the report and the restarted slider have
    // to show.
    TapAt({Lerp(slider.min.x, slider.max.x, 0.66f), slider.Centre().y});
    for (const char* name : kSwitches) Tap(name);
    Tap("languageButton");
    TapText("Deutsch");
    Tap("UILanguagePopup/*/cancelButton");
    // A superset, as the switches for the background and the grid are tapped too and their reports
    // are not listed here.
    EXPECT_THAT(ReportedChanges(),
                testing::IsSupersetOf({"BACKGROUND=3", "GRID=2", "DARK_MODE=ON", "SOUND=OFF", "MUSIC=OFF",
                                       "COLORS=OFF", "LANGUAGE=de"}));
    LeaveSettings();

    OpenMap();
    StartLevel(1);
    // Every word has to be one of the German ones, so a single word left in the old language
    // fails.
    EXPECT_THAT(ReadBoard(Game()).openWords, testing::Each(testing::AnyOfArray(GermanWords())));
    Win();

    Restart();
    Enter("settingsButton", "SETTINGS");
    EXPECT_EQ(TextOf("sideText"), "Einstellungen");
    EXPECT_EQ(TextOf("languageText"), "Deutsch");
    // Each switch is the opposite of what it was at first: dark mode on, the others off.
    EXPECT_THAT(SwitchPositions(), ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(Node("gridSlider").object->Require<Slider>().Value(), 2);
    // The background was left switched off. Turning it on again shows that the choice of picture
    // was kept meanwhile.
    Tap("UISettingsScreen/*/backgroundButton");
    EXPECT_EQ(BackgroundManager::Instance().background->ShownSprite(), GameBackgrounds()[3]);

    // A message kept from before the change plays on, with its date in the new language.
    LeaveSettings();
    PlayFirstDraft("07 / März / 2026", {"QUICK", "FOX"});
}

TEST_F(SettingsJourney, ARowTakesTheFirstTapWhileAToastShowsAndTheToastItsOwn) {
    Start();
    Enter("settingsButton", "SETTINGS");
    Tap("UISettingsScreen/*/shareButton");
    WaitFor("UIMessagePanel/*/text");

    // Aims at the place of the row and not at the control, while the toast is showing. The row has
    // to react and the toast to stay.
    TapAt(Node("soundButton").rect.Centre());
    EXPECT_THAT(ReportedChanges(), testing::Contains("SOUND=OFF"));
    EXPECT_TRUE(Sees("UIMessagePanel/*/text"));
    Tap("UIMessagePanel/*/backgroundButton");
    WaitUntil([this] { return !Sees("UIMessagePanel/*/text"); });
    // The tap that closed the toast did not also work on the screen beneath.
    EXPECT_EQ(Screen(), "SETTINGS");
}

TEST_F(SettingsJourney, TheFirstStartStoresTheLanguageOfTheDevice) {
    locale = "de-DE";
    Start();
    EXPECT_EQ(TextOf("classicButton"), "Klassisch");

    // The device now says French, but the language stored at the first start wins.
    locale = "fr-FR";
    Restart();
    EXPECT_EQ(TextOf("classicButton"), "Klassisch");
}

TEST_F(SettingsJourney, LabelsFollowTheThemeAndTheLanguageInTheNextFrame) {
    Start();
    // Opens the list of categories once, so that its labels have been built before the theme and
    // the language change.
    Enter("classicButton", "CLASSIC");
    LeaveSettings();
    Enter("settingsButton", "SETTINGS");

    // The reference is kept across the changes, so this same label has to be updated in place and
    // not replaced by a new one.
    const Label& title = Node("sideText").object->Require<Label>();
    EXPECT_EQ(title.GetColor(), Color::Hex(0x22303C));
    Tap("darkModeButton");
    EXPECT_EQ(title.GetColor(), Color::Hex(0xEAF0F4));

    Tap("languageButton");
    TapText("Deutsch");
    EXPECT_EQ(title.Text(), "Einstellungen");
    EXPECT_EQ(TextOf("soundButton"), "Ton");

    // So do those that were out of sight at the time.
    Tap("UILanguagePopup/*/cancelButton");
    LeaveSettings();
    Enter("classicButton", "CLASSIC");
    // Built in the old language and theme, and not on show when they changed.
    EXPECT_EQ(TextsOf("categoryUnlockedText").front(), "Tiere");
    EXPECT_EQ(Node("categoryUnlockedText").object->Require<Label>().GetColor(), Color::Hex(0xEAF0F4));
}

TEST_F(SettingsJourney, TheLanguageCannotChangeUnderAGameInProgress) {
    Start();
    OpenMap();
    StartLevel(1);
    Enter("UIGameScreen/*/settingsButton", "SETTINGS");
    // The row is missing altogether during a game, while the theme can still be changed.
    EXPECT_FALSE(Sees("languageButton"));

    Tap("darkModeButton");
    LeaveSettings();
    // The game that was left for the settings goes on and can be finished.
    Win();
}

}  // namespace
}  // namespace quendale
