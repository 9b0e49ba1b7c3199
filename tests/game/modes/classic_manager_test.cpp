/*
 * Runs the game with its classic mode and checks which categories are open, what buying one
 * changes, and how a finished board leads to the next. Remote values and stored saves are put in
 * place before a start or restart, which is when the manager takes them up. The effects are then
 * read from the manager, its save, the coins and the logged events.
 */
#include "game/modes/classic/classic_manager.h"

#include <gmock/gmock.h>

#include "game/config/macros_tables.h"
#include "game/puzzle/qd_data.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using namespace testing;

class ClassicPlay : public GameTest {
protected:
    static ClassicManager& Classic() { return ClassicManager::Instance(); }

    static std::vector<std::string> Unlocked() {
        std::vector<std::string> ids;
        for (const auto& category : LevelData().GetCategories()) {
            if (!Classic().IsLocked(category->ID)) ids.push_back(category->ID);
        }
        return ids;
    }

    // Plays the current board to its win and returns its words. They are read before the win,
    // while the board still has them open.
    std::vector<std::string> WinBoard() {
        WaitForPlay(Game());
        std::vector<std::string> words = ReadBoard(Game()).openWords;
        Win();
        return words;
    }
};

TEST_F(ClassicPlay, SevenCategoriesAreFreeAndALaterListOnlyAddsToThem) {
    Start();
    EXPECT_THAT(Unlocked(), UnorderedElementsAre("1", "2", "3", "9", "11", "43", "48"));

    // The seven were open in the first run, so the list "6" makes eight of them after the restart.
    SetRemoteValues({{"init_categories_free", "6"}});
    Restart();
    EXPECT_THAT(Unlocked(), UnorderedElementsAre("1", "2", "3", "6", "9", "11", "43", "48"));
}

TEST_F(ClassicPlay, SellsACategoryOnceAndOnlyToThoseWhoCanPay) {
    Start();
    EXPECT_FALSE(Classic().UnlockCategory("1"));
    EXPECT_FALSE(Classic().UnlockCategory("no such category"));
    EXPECT_EQ(Coins(), 101);

    EXPECT_TRUE(Classic().UnlockCategory("6"));
    // Looks at the stored save and not at the manager, so the purchase must have been written
    // without a separate call.
    EXPECT_THAT(SaveManager::LoadSave(Classic()).value()["category_status"].AsTexts(), Contains("6;1"));
    EXPECT_FALSE(Classic().UnlockCategory("6"));
    // Too few coins left: the wallet refuses the price, and nothing of the category changes.
    EXPECT_FALSE(Classic().UnlockCategory("14"));
    EXPECT_TRUE(Classic().IsLocked("14"));
    EXPECT_THAT(Classic().Save()["category_status"].get<std::vector<std::string>>(), Not(Contains("14;1")));
    // The price of 60 has left 101 coins at 41. The four refused attempts took nothing and logged
    // no event.
    EXPECT_EQ(Coins(), 41);
    EXPECT_EQ(Events("category_unlock").size(), 1);
}

TEST_F(ClassicPlay, SkipsMalformedEntriesAndKeepsUnknownCategories) {
    SetRemoteValues({{"init_categories_free", "2"}});
    // The doubled separator in "6;;1" is forgiven, while a missing status, a missing ID or a
    // status that is no number drops the entry. Category 2 is stored as locked but is open through
    // the remote list. The unknown 999 is no category to list, yet it stays in the save.
    Store("categories_manager", {{"category_status", {"6;;1", "14", "16;yes", ";1", "2;0", "999;1"}}});
    Start();
    EXPECT_THAT(Unlocked(), UnorderedElementsAre("2", "6"));
    EXPECT_EQ(Classic().Save()["category_status"].back(), "999;1");
}

TEST_F(ClassicPlay, RetryKeepsTheWordsAndNextDrawsNewOnesForNoCoins) {
    Start();
    Classic().StartGame(LevelData().GetCategory("2"), Macros::classicDificulties[1]);
    const std::vector<std::string> words = WinBoard();
    EXPECT_THAT(words.size(), AnyOf(7, 8));
    EXPECT_EQ(TextOf("UIFinishPopUp/*/difficultyText"), "Easy");
    EXPECT_EQ(LastGame().boardID, "CLASSIC_2_1");

    Tap("retryButton");
    // The order of the words is left open, since a retry promises the same words and not the same
    // order.
    EXPECT_THAT(WinBoard(), UnorderedElementsAreArray(words));
    Tap("nextButton");
    EXPECT_THAT(WinBoard(), Not(UnorderedElementsAreArray(words)));
    Enter("cancelButton", "MAIN");
    EXPECT_EQ(AllTime().GamesWon(GAME_MODE::CLASSIC), 3);
    // Three wins later the balance is still the 101 coins of the start.
    EXPECT_EQ(Coins(), 101);
}

}  // namespace
}  // namespace quendale
