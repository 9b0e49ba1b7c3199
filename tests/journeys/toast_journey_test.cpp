/*
 * Brings a toast to a place in the game and checks that it gets in the way of nothing there. A
 * case joins a place, a window and a locale; the place carries two member pointers, and the one
 * test body calls reach first and bringToast second. Size and locale have to be set before reach,
 * because that starts the game. At the end the toast itself is tapped, and the screen and popup
 * beneath must stay as they were.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/navigation/screen_manager.h"
#include "kit/localization/localization_manager.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

// Declared ahead because ToastCase points to its methods, while the class itself needs ToastCase
// for its parameter.
class WhileAToastShows;

// A place where a toast may show: how to get there, and how the toast comes to it.
struct ToastCase {
    friend void PrintTo(const ToastCase& place, std::ostream* out) { *out << place.name; }

    std::string name;
    void (WhileAToastShows::*reach)();
    void (WhileAToastShows::*bringToast)();
    std::string screen;
    std::string popup;
};

struct Window {
    friend void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

    std::string name;
    Vec2 size;
};

class WhileAToastShows : public CampaignTest,
                         public testing::WithParamInterface<std::tuple<ToastCase, Window, std::string>> {
public:
    void ReachTheTitle() { Start(); }
    void ReachSettings() {
        Start();
        Enter("settingsButton", "SETTINGS");
    }
    void ReachTheClassicList() {
        Start();
        Enter("classicButton", "CLASSIC");
    }
    void ReachThePlayScreen() {
        Start();
        OpenMap();
        StartLevel(1);
        Wait(1);
    }
    void ReachTheFinishPopup() {
        ReachThePlayScreen();
        Win();
        // The test lists the tappable controls right after this, so the popup's button must
        // already take taps.
        WaitUntil([this] { return CanTap("UIFinishPopUp/*/nextButton"); });
    }
    void ReachTheTrophy() {
        // Nine solved levels go in before the start, so that level 10 is the next to play.
        GiveSolvedLevels(9);
        Start();
        OpenMap();
        StartLevel(10);
        SolveBoard(Game());
        WaitFor("trophyLevelText", 10);
        Wait(1);
    }

    void ShareTheGame() { Tap("UISettingsScreen/*/shareButton"); }
    void ReachTheNextLevel() { ScreenManager::Instance().ShowMessage(kLevelText()); }
    // The toast of a new level comes on the title and stays while the player goes on.
    void CarryALevelToastBack() {
        // Read before leaving, as the screen is MAIN afterwards. From SETTINGS the way leads to
        // MAIN and through settingsButton back to SETTINGS; any other screen is sent through
        // classicButton, so this fits just the two lists of places that use it.
        const std::string screen = Screen();
        Enter("backButton", "MAIN");
        ReachTheNextLevel();
        WaitFor("UIMessagePanel/*/text");
        Enter(screen == "SETTINGS" ? "settingsButton" : "classicButton", screen);
    }

protected:
    static std::string kLevelText() {
        return Localized("STATS_CONGRATULATIONS") + "!\n" + Localized("MESSAGE_PLAYER_LEVEL_UP", 2);
    }

    struct Control {
        std::string path;
        Rect rect;
    };

    // Those that a tap would work, and where they are.
    std::vector<Control> TappableControls() {
        std::vector<Control> controls;
        for (const ViewNode& node : Look().nodes) {
            // Nodes under messageView/ stay out, or a tappable toast would be found to overlap
            // itself. A node whose tappable is unset counts as not tappable.
            if (node.tappable.value_or(false) && !node.path.starts_with("messageView/"))
                controls.push_back({node.path, node.rect});
        }
        return controls;
    }
};

TEST_P(WhileAToastShows, EveryControlTakesItsTapAndTheToastItsOwn) {
    const auto& [place, window, language] = GetParam();
    size = window.size;
    locale = language;
    (this->*place.reach)();
    const auto before = TappableControls();
    // With an empty list the loop over the earlier controls would pass without checking anything.
    ASSERT_FALSE(before.empty());

    (this->*place.bringToast)();
    WaitFor("UIMessagePanel/*/text");
    // The toast looks four times a second at what lies under it.
    Wait(1);
    const Rect toast = Node("UIMessagePanel/*/backgroundButton").rect;
    // The smaller ratio decides: in the 1600 by 900 window it is 900 / 1920 = 0.469, not 1.48, so
    // the toast must be at least floor(61.875) = 61 high.
    const float scale = std::min(size.x / 1080, size.y / 1920);
    EXPECT_GE(toast.Height(), std::floor(132 * scale)) << Listing();
    const auto after = TappableControls();
    const auto countOf = [](const std::vector<Control>& controls, const std::string& path) {
        return std::ranges::count(controls, path, &Control::path);
    };
    // Some of them pulse or glide a little, and several rows may share a path.
    for (const auto& control : before) {
        // Counts are compared, not places in the list: if three rows share a path before the
        // toast, at least three must be tappable after it. Controls that newly appear do no harm.
        EXPECT_GE(countOf(after, control.path), countOf(before, control.path))
            << control.path << " is no longer tappable";
    }
    // Both sets of positions count, so a control that moves aside for the toast still fails if the
    // toast covers where it stood.
    std::vector<Control> both = before;
    both.insert(both.end(), after.begin(), after.end());
    for (const auto& control : both) {
        // Such as the veil of an overlay that a tap anywhere closes.
        const bool veil = control.rect.Height() >= size.y;
        EXPECT_TRUE(veil || !control.rect.Overlaps(toast)) << control.path << " lies under the toast\n"
                                                           << Listing();
    }
    // The board takes drags, and the words are what the player looks for.
    for (const ViewNode& cell : FindAll("characterGrid/*")) {
        EXPECT_FALSE(cell.rect.Overlaps(toast)) << "The toast lies over the board";
    }
    for (const ViewNode& word : FindAll("wordList/*")) {
        // Nodes without a text are passed over, which also keeps the message from reading an empty
        // optional.
        EXPECT_FALSE(word.text && word.rect.Overlaps(toast)) << "The toast hides " << *word.text;
    }
    EXPECT_EQ(Screen(), place.screen);
    EXPECT_EQ(Popup(), place.popup);

    // The tap goes to the middle of the toast. If it fell through to something below, the screen
    // or popup checked afterwards could change.
    TapAt(toast.Centre());
    WaitUntil([this] { return !Sees("UIMessagePanel/*/text"); }, 2, "the toast to go");
    EXPECT_EQ(Screen(), place.screen);
    EXPECT_EQ(Popup(), place.popup);
}

const auto kPlaces = testing::Values(
    ToastCase{"Title", &WhileAToastShows::ReachTheTitle, &WhileAToastShows::ReachTheNextLevel, "MAIN", ""},
    ToastCase{"SettingsSharing", &WhileAToastShows::ReachSettings, &WhileAToastShows::ShareTheGame,
              "SETTINGS", ""},
    ToastCase{"SettingsAfterTheTitle", &WhileAToastShows::ReachSettings,
              &WhileAToastShows::CarryALevelToastBack, "SETTINGS", ""},
    ToastCase{"ClassicListAfterTheTitle", &WhileAToastShows::ReachTheClassicList,
              &WhileAToastShows::CarryALevelToastBack, "CLASSIC", ""},
    ToastCase{"Trophy", &WhileAToastShows::ReachTheTrophy, &WhileAToastShows::ReachTheNextLevel, "GAME", ""},
    ToastCase{"Play", &WhileAToastShows::ReachThePlayScreen, &WhileAToastShows::ReachTheNextLevel, "GAME",
              ""},
    ToastCase{"FinishPopup", &WhileAToastShows::ReachTheFinishPopup, &WhileAToastShows::ReachTheNextLevel,
              "GAME", "FINISH"});
const Window kTall{"Tall", {1080, 1920}};
const Window kWide{"Wide", {1600, 900}};

// Test names may hold letters, digits and underscores but no hyphens: Title, Tall and en-US become
// TitleTallenUS.
std::string NameOf(const testing::TestParamInfo<WhileAToastShows::ParamType>& info) {
    const auto& [place, window, language] = info.param;
    std::string name = place.name + window.name + language;
    std::erase(name, '-');
    return name;
}

// Seven places in four windows make 28 cases here; the ten other locales in two windows make 140
// below.
INSTANTIATE_TEST_SUITE_P(Windows, WhileAToastShows,
                         testing::Combine(kPlaces,
                                          testing::Values(kTall, Window{"Small", {720, 1280}}, kWide,
                                                          Window{"Taller", {1080, 2340}}),
                                          testing::Values("en-US")),
                         NameOf);
// Their texts have other lengths, and so have the labels of the controls.
INSTANTIATE_TEST_SUITE_P(Languages, WhileAToastShows,
                         testing::Combine(kPlaces, testing::Values(kTall, kWide),
                                          testing::Values("de-DE", "es-ES", "fr-FR", "it-IT", "nl-NL",
                                                          "pl-PL", "pt-BR", "pt-PT", "sv-SE", "tr-TR")),
                         NameOf);

}  // namespace
}  // namespace quendale
