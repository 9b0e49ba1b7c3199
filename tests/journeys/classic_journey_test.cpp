/*
 * Buys a classic category, wins it at four difficulties and checks after a restart that it is
 * still unlocked. The coin counter is compared right after the purchase and again at the end, so
 * neither the wins nor the restart may change it.
 */
#include <gmock/gmock.h>

#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using ClassicJourney = GameTest;

TEST_F(ClassicJourney, ABoughtCategoryIsWonAtEachDifficultyAndStaysUnlocked) {
    Start();
    Tap("classicButton");
    TapText("Music");
    TapText("Unlock");
    Wait(2);
    EXPECT_EQ(TextOf("menuContainer/*/coinsText"), "41");
    EXPECT_EQ(Events("category_unlock").size(), 1);

    for (const auto& [difficulty, side] :
         {std::pair{"Beginner", 6}, {"Easy", 8}, {"Medium", 10}, {"Hard", 13}}) {
        SCOPED_TRACE(difficulty);
        TapText("Music");
        TapText(difficulty);
        WaitForPlay(Game());
        // The board is square, so Beginner has 6 * 6 = 36 cells and Hard 13 * 13 = 169.
        EXPECT_EQ(ReadBoard(Game()).cells.size(), side * side);

        Win();
        EXPECT_EQ(TextOf("UIFinishPopUp/*/categoryText"), "Music");
        EXPECT_EQ(TextOf("UIFinishPopUp/*/difficultyText"), difficulty);
        // Back on the classic screen, where the next round chooses the category again.
        Enter("UIFinishPopUp/*/cancelButton", "CLASSIC");
    }

    Restart();
    Enter("classicButton", "CLASSIC");
    EXPECT_THAT(TextsOf("categoryUnlockedText"), testing::Contains("Music"));
    EXPECT_EQ(TextOf("menuContainer/*/coinsText"), "41");
}

}  // namespace
}  // namespace quendale
