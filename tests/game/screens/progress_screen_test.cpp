/*
 * Drives the player's progress screen the way a player would and compares its texts, stars and
 * medals with a known number of won games. The wins are either stored in the data folder before
 * the game starts or recorded while it runs, and the screen is then entered from the main screen.
 * Texts are looked up by name, while star and medal states are read from the screen and popup
 * objects themselves. MedalStates expects its popup to be open already, whereas ClassicTiers opens
 * its own.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/config/settings_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/screens/progress/progress_layout.h"
#include "support/french_marks.h"
#include "support/game/game_test.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

using testing::Each;
using testing::ElementsAre;

class ProgressScreen : public GameTest {
protected:
    static std::ptrdiff_t ClassicStars() {
        const auto& screen = dynamic_cast<UIProgressScreen&>(
            *ScreenManager::Instance().GetScreenById(SCREENS::PLAYER_PROGRESS));
        return std::ranges::count_if(screen.classicProgress->starsImages,
                                     [](const auto& star) { return star->IsEnabled(); });
    }

    // Leaves the popup open on return. The test below relies on that: it closes the popup with the
    // continue button the first time and reads its title the second time.
    std::vector<float> ClassicTiers() {
        Tap("classicProgress/button");
        WaitForPopup("GAME_MODE_PROGRESS");
        const auto& popup = dynamic_cast<UIProgressGameModePopup&>(
            *ScreenManager::Instance().GetPopUpById(POPUPS::GAME_MODE_PROGRESS));
        std::vector<float> stars;
        stars.reserve(popup.items.size());
        for (const auto& tier : popup.items) stars.push_back(tier->GetFloat("Stars"));
        return stars;
    }

    // Of the open category popup's tiers: the medal's number, or 0 while it is out of reach.
    static std::vector<float> MedalStates() {
        const auto& popup = dynamic_cast<UIProgressCategoryPopup&>(
            *ScreenManager::Instance().GetPopUpById(POPUPS::CATEGORY_PROGRESS));
        std::vector<float> states;
        states.reserve(popup.items.size());
        for (const auto& tier : popup.items) states.push_back(tier->animator->GetFloat("State"));
        return states;
    }
};

TEST_F(ProgressScreen, FrenchSetsOffTheColonsAfterItsLabels) {
    Start();
    SettingsManager::Instance().ChangeLanguage("fr");
    Enter("playerButton", "PLAYER_PROGRESS");
    for (const char* label : {"playerLevelText", "playerProgressText"})
        EXPECT_TRUE(SetsOffItsMarks(TextOf(std::string("UIProgressScreen/*/") + label)));
}

TEST_F(ProgressScreen, ANewPlayerHasNothingYetAndLaterWinsShowAtTheNextVisit) {
    Start();
    Enter("playerButton", "PLAYER_PROGRESS");
    EXPECT_EQ(TextOf("UIProgressScreen/*/playerLevelText"), "Your level: 1");
    EXPECT_THAT(TextsOf("progressionText"), Each("0/10"));
    EXPECT_EQ(ClassicStars(), 0);
    EXPECT_THAT(ClassicTiers(), Each(0));
    Tap("continueButton");
    Enter("backButton", "MAIN");

    RecordWins({47, GAME_MODE::CLASSIC, "1"});
    Tap("UIMessagePanel/*/backgroundButton");
    Enter("playerButton", "PLAYER_PROGRESS");
    // 47 wins are four full tens and 7 more, which gives level 5 at 7/10. The first medal tier
    // took 10 of them, so the second stands at 47 - 10 = 37 of 50.
    EXPECT_EQ(TextOf("UIProgressScreen/*/playerProgressText"), "Games: 7/10");
    EXPECT_EQ(TextOf("classicProgress/*/levelText"), "Lv. 5");
    EXPECT_EQ(TextsOf("progressionText").at(0), "37/50");
    EXPECT_EQ(ClassicStars(), 2);
    EXPECT_THAT(ClassicTiers(), ElementsAre(3, 2, 0, 0, 0));
    EXPECT_EQ(TextOf("UIProgressGameModePopup/*/titleText"), "Classic");
}

TEST_F(ProgressScreen, ACategoryShowsTheWayToEachOfItsMedals) {
    StoreWins(dataFolder.Path(), {{17, GAME_MODE::CLASSIC, "1"}});
    Start();
    Enter("playerButton", "PLAYER_PROGRESS");
    // 17 wins fill the first tier of 10 and leave 7 for the second, so this text picks out the
    // category stored above.
    TapText("7/50");
    WaitForPopup("CATEGORY_PROGRESS");
    EXPECT_THAT(TextsOf("progressText"), ElementsAre("10/10", "7/50", "0/100", "0/200"));
    // A tier need not be complete to carry its medal's number: the second has it at 7/50. Without
    // a single win even the first tier stays at 0, as checked further down.
    EXPECT_THAT(MedalStates(), ElementsAre(1, 2, 0, 0));
    Tap("continueButton");
    WaitForPopup("");

    TapText("0/10");
    WaitForPopup("CATEGORY_PROGRESS");
    EXPECT_THAT(TextsOf("progressText"), ElementsAre("0/10", "0/50", "0/100", "0/200"));
    EXPECT_THAT(MedalStates(), Each(0));
}

}  // namespace
}  // namespace quendale
