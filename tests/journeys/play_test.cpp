/*
 * Plays boards through the interface and checks what becomes of the clock, the coins and the
 * letters when something comes between: hints, popups, videos, consent, pauses and the ways out.
 * Except for the draft's test, each reaches level 1 through StartWithCoins, which fixes the
 * balance that later sums rest on. Switches in settings and remote values are set before the game
 * starts. ClockMoves and Balance let game time pass themselves, so where they stand among the
 * steps matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/wallet/coins_manager.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Playing : public CampaignTest {
protected:
    void StartWithCoins(int coins) {
        Start();
        // Adds the difference, which is negative when the game starts with more than is wanted. It
        // needs the running game, hence after Start.
        CoinsManager::Instance().AddCoins(coins - Coins());
        OpenMap();
        StartLevel(1);
    }

    // Once the counter has come to rest.
    std::string Balance() {
        Wait(3);
        return TextOf("UIGameScreen/*/coinsText");
    }

    // Compares the label across 2.5 s, long enough for a display of whole seconds to change. A
    // running clock loses that time with each call.
    bool ClockMoves() {
        const std::string before = TextOf("timerText");
        Wait(2.5);
        return TextOf("timerText") != before;
    }

    // The letters in the order of the cells, as a fingerprint of the board; empty while no cells
    // are shown.
    std::u32string Letters() {
        std::u32string letters;
        for (const auto& cell : ReadBoard(Game()).cells) letters += cell.letter;
        return letters;
    }

    // Works only with a balance below the hint's price of 30; otherwise the hint is bought and no
    // offer appears.
    void AskForAHintWithoutCoins() {
        Tap("letterHintButton");
        WaitForPopup("MESSAGE_OPTIONS3");
    }
};

TEST_F(Playing, RunsOutOfTimeAndTriesAgain) {
    StartWithCoins(100);
    EXPECT_EQ(TextOf("difficultyText"), "Level 1");
    const std::string limit = TextOf("timerText");
    // A word is found first so that the new attempt can be seen to forget it.
    FindNextWord(Game());
    // The patience has to outlast the level's whole time limit.
    WaitForPopup("MESSAGE_OPTIONS", 600);
    EXPECT_EQ(TextOf("timerText"), "00:00");

    TapText("Try again");
    WaitForPlay(Game());
    EXPECT_EQ(TextOf("timerText"), limit);
    EXPECT_THAT(ReadBoard(Game()).foundWords, IsEmpty());
    Win();
}

TEST_F(Playing, BuysEachHint) {
    StartWithCoins(200);
    // Read before any hint, as the measure for what each of them changes.
    const BoardOnScreen board = ReadBoard(Game());

    Tap("letterHintButton");
    // The hints cost 30, 40 and 60, which takes 200 to 170, 130 and 70.
    EXPECT_EQ(Balance(), "170");
    // The particles' place is in the world's coordinates and has to be flipped to compare with the
    // strokes read from the board. The mark must lie within one unit of the first letter of some
    // open word.
    const Vec2 mark = FlipY(World::Current().FindObject("letterParticles")->Transform().WorldPosition());
    EXPECT_TRUE(std::ranges::any_of(board.openWords, [&](const std::string& word) {
        return (board.Find(word)->from - mark).Length() < 1;
    }));

    Tap("fanHintButton");
    EXPECT_EQ(Balance(), "130");
    const BoardOnScreen thinned = ReadBoard(Game());
    // At least two cells go, but none that an open word needs: each can still be found below.
    EXPECT_LE(thinned.cells.size(), board.cells.size() - 2);
    for (const std::string& word : board.openWords) EXPECT_TRUE(thinned.Find(word)) << word;

    Tap("bombHintButton");
    Wait(1);
    // No word was found by hand, so all three are the bomb's work.
    EXPECT_THAT(ReadBoard(Game()).foundWords, SizeIs(3));
    EXPECT_EQ(TextOf("UIGameScreen/*/coinsText"), "70");
    EXPECT_THAT(Events("game_action"), SizeIs(3));
}

TEST_F(Playing, ShortOfCoinsGoesOnAfterEveryAnswer) {
    settings["fill_rewarded"] = false;
    // One coin short of the cheapest hint.
    StartWithCoins(29);
    AskForAHintWithoutCoins();
    EXPECT_FALSE(ClockMoves());
    TapText("Cancel");
    EXPECT_TRUE(ClockMoves());

    AskForAHintWithoutCoins();
    TapText("Watch a video");
    Wait(0.5);
    EXPECT_TRUE(SeesText("No video right now"));
    Tap("UIMessagePanel/*/backgroundButton");
    EXPECT_TRUE(ClockMoves());

    AskForAHintWithoutCoins();
    // Read while the offer is open. Ten seconds in the shop must not take anything off it.
    const std::string left = TextOf("timerText");
    TapText("Get coins");
    WaitForScreen("COINS");
    Wait(10);
    Enter("backButton", "GAME");
    EXPECT_EQ(TextOf("timerText"), left);
    EXPECT_TRUE(ClockMoves());
    EXPECT_EQ(Balance(), "29");
}

TEST_F(Playing, AHintWithoutCoinsLeadsThroughAVideoBackIntoTheGame) {
    StartWithCoins(0);
    Wait(5);
    // Closed after 2 s, the video pays nothing; after 20 s it pays 60, of which the hint below
    // takes 30.
    for (const auto& [watched, balance] : {std::pair{2, "0"}, {20, "60"}}) {
        AskForAHintWithoutCoins();
        const std::string left = TextOf("timerText");
        TapText("Watch a video");
        Wait(watched);
        EXPECT_EQ(TextOf("timerText"), left);
        Tap("advertCloseButton");
        WaitForPlay(Game());
        EXPECT_EQ(Balance(), balance);
    }
    Tap("letterHintButton");
    EXPECT_EQ(Balance(), "30");
    SolveBoard(Game());
}

TEST_F(Playing, AnOfferThatNeedsConsentPaysOnlyForAnAcceptanceAndGoesOnEitherWay) {
    settings["consent_required"] = true;
    // The first start brings the consent settings, and the next one asks.
    Start();
    Quit();
    Launch();
    WaitFor("consentDeclineButton", 10);
    Tap("consentDeclineButton");
    Quit();
    // The third start: the question at start-up has been declined by now, so the offer of a video
    // has to ask again.
    StartWithCoins(0);

    for (const auto& [answer, balance] :
         {std::pair{"consentDeclineButton", "0"}, {"consentAcceptButton", "60"}}) {
        AskForAHintWithoutCoins();
        TapText("Watch a video");
        WaitFor(answer);
        // The clock stands while the question is open, whichever answer follows.
        EXPECT_FALSE(ClockMoves());
        Tap(answer);
        WaitForPlay(Game());
        EXPECT_EQ(Balance(), balance);
    }
    // Two answers were given in this offer, but just the acceptance is logged.
    EXPECT_THAT(Journal({{"service", "firebase"},
                         {"name", "CMP_REQUEST_RESULT_YES"},
                         {"params", {{"ORIGIN", "Not_Enough_Coins"}}}}),
                SizeIs(1));
}

TEST_F(Playing, HomeLeadsTheAuthorOfADraftBackToItsText) {
    Start();
    Tap("messageButton");
    Tap("createButton");
    WaitForScreen("MESSAGE_CREATE");
    Type("lion tamer");

    Tap("testButton");
    WaitForPlay(Game());
    // With no word found, the home button leaves at once; after LION is found it asks first.
    Tap("homeButton");
    WaitForScreen("MESSAGE_CREATE");

    Tap("testButton");
    FindWord(Game(), "LION");
    Tap("homeButton");
    TapText("Leave");
    WaitForScreen("MESSAGE_CREATE");
    // "lion tamer" has 10 characters with its space, so the draft came back whole.
    EXPECT_EQ(TextOf("messageLength"), "10/80");
    Tap("backButton");
    WaitForScreen("MESSAGE");
}

TEST_F(Playing, PausesRestartsAndLeaves) {
    StartWithCoins(100);
    const std::u32string first = Letters();
    FindNextWord(Game());

    Tap("pauseButton");
    WaitForPopup("GAME_PAUSE");
    // The pause takes the letters off the board, and the same ones return with play.
    EXPECT_THAT(Letters(), IsEmpty());
    EXPECT_FALSE(ClockMoves());
    Tap("continueButton");
    EXPECT_TRUE(ClockMoves());
    EXPECT_EQ(Letters(), first);

    Enter("UIGameScreen/*/settingsButton", "SETTINGS");
    Tap("backButton");
    EXPECT_TRUE(ClockMoves());
    EXPECT_THAT(ReadBoard(Game()).foundWords, SizeIs(1));

    // With a word found, both ways out ask first, and staying is the main answer.
    Tap("homeButton");
    EXPECT_TRUE(LooksMain("negativeButton"));
    EXPECT_EQ(TextOf("positiveButton"), "Leave");
    EXPECT_FALSE(LooksMain("positiveButton"));
    TapText("Cancel");
    EXPECT_TRUE(ClockMoves());
    Tap("pauseButton");
    TapText("Map");
    TapText("Cancel");
    EXPECT_TRUE(ClockMoves());

    Tap("pauseButton");
    Tap("restartButton");
    WaitForPlay(Game());
    // A restart deals another board instead of clearing the old one.
    EXPECT_NE(Letters(), first);
    EXPECT_THAT(ReadBoard(Game()).foundWords, IsEmpty());
    SolveBoard(Game());
    Tap("nextButton");

    FindNextWord(Game());
    EXPECT_EQ(TextOf("difficultyText"), "Level 2");
    Tap("pauseButton");
    TapText("Map");
    TapText("Leave");
    WaitForScreen("CAMPAIGN");
    TapText("2");
    WaitForPlay(Game());
    // This board has no word found, so there is no question on the way out.
    Enter("homeButton", "MAIN");
    // Gives a clock left running time to bring up a popup over the menu.
    Wait(300);
    EXPECT_EQ(Popup(), "");
}

TEST_F(Playing, TheClockWaitsBehindAnInterstitial) {
    settings["fill_interstitial"] = true;
    SetRemoteValues({{"interstitial_init_delay", 1}, {"interstitial_delay", 1}});
    StartWithCoins(100);
    // Outlasts both delays set above, so that an interstitial is due when the board is solved.
    Wait(10);
    SolveBoard(Game());
    Tap("nextButton");
    WaitFor("advertCloseButton");
    Wait(1);
    // Level 2 is already in place behind the advert, so a running clock would cost the player time
    // unseen.
    EXPECT_EQ(TextOf("difficultyText"), "Level 2");
    EXPECT_FALSE(ClockMoves());
    Tap("advertCloseButton");
    EXPECT_TRUE(ClockMoves());
    SolveBoard(Game());
}

TEST_F(Playing, TheBannerCoversNothingAndLeavesWithTheBoard) {
    settings["fill_banner"] = true;
    StartWithCoins(100);
    WaitUntil([] { return World::Current().FindObject("PlaceholderBanner") != nullptr; }, 30, "the banner");
    Wait(1);
    // Flipped into the coordinates of the view nodes, without which the overlap test would compare
    // different ends of the screen.
    const Rect banner =
        FlipY(World::Current().FindObject("PlaceholderBanner")->Child(0).Transform().WorldRect());
    for (const ViewNode& node : FindAll("UIGameScreen/*"))
        EXPECT_FALSE(node.rect.Overlaps(banner)) << node.path;

    Enter("homeButton", "MAIN");
    EXPECT_FALSE(Sees("PlaceholderBanner/*"));
}

}  // namespace
}  // namespace quendale
