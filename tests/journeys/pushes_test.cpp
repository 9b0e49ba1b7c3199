/*
 * Sends push messages to the game at start-up and in the middle of play, and checks where they
 * lead, what they pay and what becomes of the game they interrupt. StartWith leaves a message in
 * the data folder before launching; Push delivers one to a running game. SetUp has already run and
 * closed the game once, so each test has to start it again. Gains are counted from the balance
 * noted then.
 */
#include <gmock/gmock.h>

#include "game/config/settings_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/play/game_manager.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// A player who has been asked about pushes in an earlier run.
class Pushes : public GameTest {
protected:
    void SetUp() override {
        Start();
        // Kept by the game beyond Quit, so the run under test does not ask about pushes.
        SettingsManager::Instance().ShowedPushPermission = true;
        startingCoins = CoinsShown();
        Quit();
    }

    static std::string Data(const Json& data) { return Json{{"data", data}}.dump(); }

    void StartWith(const Json& data) {
        // Dropped before the launch, so that the game finds it while starting. Which screen comes
        // first depends on the message, so the wait below accepts any.
        DropPushMessage(dataFolder.Path(), Data(data));
        Launch();
        WaitUntil([] { return !Screen().empty(); }, 10);
    }

    void BeginADailyGame() {
        Push(Data({{"SCREEN", "Daily"}}));
        WaitForScreen("DAILY");
        TapText("Time attack");
        WaitForPlay(Game());
    }

    // Measures from the balance before the test, not from the last call, so gains add up; a
    // purchase is a negative gain. It waits because the counter takes time to arrive.
    void ExpectGain(int gain) {
        WaitUntil([&] { return CoinsShown() == startingCoins + gain; }, kUsualPatience, "the coins");
    }

    int startingCoins = 0;
};

TEST_F(Pushes, AMessageAtStartUpIsPlayedAndPaysForItsFirstSolveOnly) {
    StartWith({{"MESSAGE", "Hello, big world"}});
    WaitForScreen("GAME");
    WaitForPlay(Game());
    // Puts the solving time between 1:10 and 1:20, which the best time below must show.
    Wait(75);
    SolveBoard(Game(), {"HELLO", "BIG", "WORLD"});
    WaitForPopup("FINISH");
    EXPECT_EQ(TextOf("UIFinishPopUp/*/messageText"), "HELLO, BIG WORLD");
    const std::string best = TextOf("UIFinishPopUp/*/timeText");
    EXPECT_THAT(best, testing::StartsWith("01:1"));

    Tap("retryButton");
    WaitForPlay(Game());
    // Slower than the first time, so the best time must stay as it was.
    Wait(90);
    SolveBoard(Game(), {"HELLO", "BIG", "WORLD"});
    Enter("cancelButton", "MESSAGE_RECEIVED");
    EXPECT_EQ(TextOf("solutionTimeText"), best);
    // Still 10 after two solves, although both count as games won.
    ExpectGain(10);
    EXPECT_EQ(AllTime()._TotalGamesWon, 2);

    Restart();
    Tap("messageButton");
    Tap("receivedButton");
    Tap("UIMessageItem/messageButton");
    SolveBoard(Game(), {"HELLO", "BIG", "WORLD"});
    Enter("nextButton", "MESSAGE_CREATE");
    ExpectGain(10);
    Enter("backButton", "MESSAGE");
}

TEST_F(Pushes, AMessageInMidGameReplacesTheGameAndStaysMaskedUntilSolved) {
    Start();
    BeginADailyGame();
    // Replaced by the next message before it is solved, it must remain in the list with just the
    // first letter of each word readable.
    Push(Data({{"MESSAGE", "left unread"}}));
    Push(Data({{"MESSAGE", "read this"}}));
    SolveBoard(Game(), {"READ", "THIS"});
    Enter("cancelButton", "MESSAGE_RECEIVED");
    ExpectGain(10);
    // Neither the daily game nor the first message was finished, so neither counts as a win.
    EXPECT_EQ(AllTime()._TotalGamesWon, 1);
    EXPECT_THAT(TextsOf("messageSolvedText"), ElementsAre("READ THIS"));
    EXPECT_THAT(TextsOf("messageUnsolvedText"), ElementsAre("L*** U*****"));

    Tap("optionButton");
    Tap("solvedToggle");
    EXPECT_EQ(TextsOf("solutionTimeText").at(0), "  -");
}

TEST_F(Pushes, AMessageRunsAlthoughThePlayerMadeToLeaveWhileItsBoardWasBeingMade) {
    Start();
    BeginADailyGame();
    Tap("pauseButton");
    WaitForPopup("GAME_PAUSE");
    const Vec2 wayOut = Node("UIPauseScreen/*/backButton").rect.Centre();
    // The press begins on the pause screen's way out, the message arrives, and only then is the
    // finger lifted. The release must not take the player out of the message's game.
    Game().Down(wayOut);
    MessageManager::Instance().DeepLinkMessage("hello big world");
    Game().Up(wayOut);
    WaitForPlay(Game());
    EXPECT_EQ(GameManager::Instance().ActiveGameMode(), GAME_MODE::MESSAGE);
}

TEST_F(Pushes, CoinsAreGivenAtStartUpAndInMidGameWhichThenGoesOn) {
    StartWith({{"SCREEN", "secret"}, {"COINS", "50"}});
    WaitForPopup("REWARDED_COINS");
    EXPECT_EQ(Screen(), "MESSAGE");
    Push(Data({{"COINS", "7"}}));
    // Arrives while the popup for the 50 is still open; both amounts are paid, 57 in all.
    EXPECT_THAT(TextOf("UIRewardCoinsPopUp/*/coinsText"), testing::EndsWith("7"));
    Tap("UIRewardCoinsPopUp/*/button");
    ExpectGain(57);

    BeginADailyGame();
    Push(Data({{"COINS", "3"}}));
    // The popup stops the clock, and finding a word after closing it shows that the daily game was
    // not cancelled.
    EXPECT_FALSE(GameManager::Instance().IsTimeRunning());
    Tap("UIRewardCoinsPopUp/*/button");
    FindNextWord(Game());
    ExpectGain(60);
}

TEST_F(Pushes, ACategoryAtStartUpIsOpenedInTheClassicList) {
    StartWith({{"CATEGORY", "20"}});
    WaitForScreen("CLASSIC");
    WaitForPopup("MESSAGE_OPTIONS");
    EXPECT_EQ(TextOf("messageText"), "Unlock this category for 60 coins?");
    // The card named, far down the list, has been brought into sight, and the offer was its.
    EXPECT_THAT(TextsOf("categoryLockedText"), testing::Contains("Music"));
    Tap("positiveButton");
    const auto unlocked = [this] {
        // Exactly one card may show Music as unlocked.
        return std::ranges::count(TextsOf("categoryUnlockedText"), std::string("Music")) == 1;
    };
    WaitUntil(unlocked, kUsualPatience, "the card of Music to open");
    ExpectGain(-60);
}

TEST_F(Pushes, AScreenOrCategoryInMidGameCancelsTheGame) {
    Start();
    for (const auto& [data, screen] :
         {std::pair{Json{{"SCREEN", "settings"}}, "SETTINGS"}, {Json{{"CATEGORY", "2"}}, "CLASSIC"}}) {
        BeginADailyGame();
        Push(Data(data));
        WaitForScreen(screen);
        EXPECT_FALSE(GameManager::Instance().IsGameInProgress());
        // Back to the menu, so that the second message also meets a game begun afresh.
        Enter("backButton", "MAIN");
    }
}

TEST_F(Pushes, AScreenRightAfterAWinIsNotCoveredByTheFinishPopup) {
    Start();
    BeginADailyGame();
    SolveBoard(Game());
    Push(Data({{"SCREEN", "settings"}}));
    // Long enough for a finish popup still on its way to turn up over the settings.
    Wait(4);
    EXPECT_EQ(Screen(), "SETTINGS");
    EXPECT_EQ(Popup(), "");
}

}  // namespace
}  // namespace quendale
