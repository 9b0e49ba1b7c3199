/*
 * Exercises the list of classic categories as a player meets it: cards that open a drawer of
 * difficulties, and locked cards that ask for coins. The order of the cards comes from a remote
 * value, so StartWithOrder sets it and restarts before entering the list. TapCard waits for the
 * drawer to move, and OpenCard then reads which one is open and checks that it can be used.
 */
#include <gmock/gmock.h>

#include "game/config/languages.h"
#include "game/config/settings_manager.h"
#include "game/screens/classic/ui_classic_item.h"
#include "game/wallet/coins_manager.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClassicList : public GameTest {
protected:
    void StartWithOrder(const std::string& order) {
        SetRemoteValues({{"init_categories_order", order}});
        Restart();
        Enter("classicButton", "CLASSIC");
    }

    void TapCard(std::string_view name) {
        TapText(name);
        Wait(0.5);
    }

    // The name on the card whose four difficulties can all be tapped; empty when no drawer shows.
    std::string OpenCard() {
        const std::vector<ViewNode> buttons = FindAll("UIClassicDificultyItem");
        if (buttons.empty()) return "";
        // Counts the buttons of the whole screen, so two open drawers would give eight and fail
        // here.
        EXPECT_EQ(buttons.size(), 4);
        for (const ViewNode& button : buttons) {
            EXPECT_TRUE(*button.tappable && button.rect.max.y <= size.y) << Listing();
        }
        return buttons[0].object->GetInParents<UIClassicItem>()->categoryUnlockedText->Text();
    }
};

TEST_F(ClassicList, FollowsTheRemoteOrderAndSkipsWhatNamesNoCategory) {
    // Only a bare number names a category: 999 is unknown, the space before 9 spoils it, and the
    // last comma leaves an empty entry. In the same way the 1 in the next order does not bring up
    // Animals.
    StartWithOrder("3,1,999,20,2, 9,");
    EXPECT_THAT(TextsOf("categoryUnlockedText"), ElementsAre("Countries", "Animals", "Food"));
    EXPECT_THAT(TextsOf("categoryLockedText"), ElementsAre("Music"));
    EXPECT_EQ(FindAll("categoryButton").size(), 4);
    EXPECT_FALSE(Sees("emptyText"));

    StartWithOrder("999, 1");
    EXPECT_THAT(FindAll("categoryButton"), IsEmpty());
    EXPECT_EQ(TextOf("emptyText"), "No categories to show right now.");

    // An empty order brings the usual categories and not an empty list.
    StartWithOrder("");
    ScrollUntil([this] { return SeesText("Technology"); });
    EXPECT_FALSE(Sees("emptyText"));
}

TEST_F(ClassicList, EveryCardFitsInEveryLanguage) {
    // Tall enough for all the cards at once, down to Vacation, the last one; the open drawer puts
    // the difficulty labels under the same check.
    size = {540, 3400};
    Start();
    Enter("classicButton", "CLASSIC");
    TapCard("Animals");
    ASSERT_TRUE(SeesText("Vacation"));
    for (const Language& language : *Macros::languages) {
        SettingsManager::Instance().ChangeLanguage(language.code);
        Frames();
        for (const ViewNode& node : Look().nodes) EXPECT_FALSE(node.overflow) << *node.text;
    }
}

TEST_F(ClassicList, KeepsAtMostOneDrawerOpenAndWhollyInView) {
    Start();
    Enter("classicButton", "CLASSIC");
    TapCard("Animals");
    EXPECT_EQ(OpenCard(), "Animals");
    EXPECT_THAT(TextsOf("UIClassicDificultyItem"),
                ElementsAre("Beginner", "6x6", "Easy", "8x8", "Medium", "10x10", "Hard", "13x13"));

    // A visit to the coins screen must not make the list forget which drawer is open.
    Enter("menuContainer/*/coinsButton", "COINS");
    Enter("menuContainer/*/backButton", "CLASSIC");
    TapCard("Food");
    EXPECT_EQ(OpenCard(), "Food");
    TapCard("Food");
    EXPECT_EQ(OpenCard(), "");
    // Nothing may still be moving once the drawer has closed.
    EXPECT_EQ(Wait(1).changed, 0);
}

TEST_F(ClassicList, ScrollsWhenADrawerOpensBeyondTheEdge) {
    // Animals is seventh here, so its drawer opens past the edge, and the checks in OpenCard fail
    // unless the list scrolls.
    StartWithOrder("20,16,22,28,32,39,1,2,3");
    TapCard("Animals");
    Wait(0.5);
    EXPECT_EQ(OpenCard(), "Animals");
}

TEST_F(ClassicList, SellsACategoryOnlyToAPlayerWhoAgreesAndCanPay) {
    StartWithOrder("20,16");
    TapCard("Music");
    EXPECT_EQ(TextOf("messageText"), "Unlock this category for 60 coins?");
    Tap("negativeButton");
    EXPECT_EQ(Coins(), 101);

    TapCard("Music");
    // The price leaves 101 - 60 = 41 coins, too few for Space, which is why its question offers
    // coins instead. The card itself changes only between 0.4 and 1.1 seconds after the answer.
    Tap("positiveButton");
    Wait(0.4);
    EXPECT_THAT(TextsOf("categoryUnlockedText"), IsEmpty());
    Wait(0.7);
    EXPECT_THAT(TextsOf("categoryUnlockedText"), ElementsAre("Music"));
    EXPECT_THAT(TextsOf("categoryLockedText"), ElementsAre("Space"));
    EXPECT_EQ(Coins(), 41);

    TapCard("Space");
    TapText("Get coins");
    WaitForScreen("COINS");
}

TEST_F(ClassicList, ACardStaysLockedWhenTheCoinsAreGoneByTheTimeOfTheAnswer) {
    StartWithOrder("20");
    TapCard("Music");
    // Spends the coins while the question is open, so the balance has to be checked again when the
    // answer comes.
    CoinsManager::Instance().UnlockCategory();
    Tap("positiveButton");
    Wait(2);
    EXPECT_THAT(TextsOf("categoryLockedText"), ElementsAre("Music"));
}

TEST_F(ClassicList, OpensACardFromOutsideOnlyWhileItIsOnScreen) {
    Start();
    Enter("classicButton", "CLASSIC");
    // The last card of all, and a second time while its drawer is open.
    for (int time = 0; time < 2; ++time) {
        UIClassicItem::openCategory->Raise("48");
        Wait(0.6);
        EXPECT_EQ(OpenCard(), "Vacation");
    }

    // Clothes is locked, so the request leads to the question about buying it. The same request
    // after leaving the list must do nothing.
    UIClassicItem::openCategory->Raise("32");
    WaitForPopup("MESSAGE_OPTIONS");
    Tap("negativeButton");
    TapCard("Clothes");
    Tap("negativeButton");

    Tap("menuContainer/*/backButton");
    UIClassicItem::openCategory->Raise("32");
    EXPECT_EQ(Popup(), "");

    Enter("classicButton", "CLASSIC");
    EXPECT_EQ(TextsOf("categoryUnlockedText").front(), "Animals");
}

}  // namespace
}  // namespace quendale
