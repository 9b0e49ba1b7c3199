/*
 * Buys hints in a running game and compares what each gave with what it cost. The price, the count
 * in the game record and the change to the board must agree, also when hints come in quick
 * succession, when nothing is left to help with or when the payment fails. Prices here are 30 for
 * a letter, 40 for a fan and 60 for a bomb.
 */
#include <algorithm>

#include "play_test.h"

namespace quendale {
namespace {

using testing::SizeIs;

// Gives each test a started game and a purse of known size, so that costs can be checked as exact
// balances.
class Hint : public PlayTest {
protected:
    void SetUp() override {
        Start();
        // Adds the difference and not the full sum, so the balance is kPurse whatever the game
        // starts with.
        CoinsManager::Instance().AddCoins(kPurse - Coins());
    }

    static constexpr int kPurse = 5000;
};

TEST_F(Hint, ALetterPointsAtEachUnfoundWordOnceAndThenCostsNothing) {
    Play({.words = {"OTTER", "ZEBRA", "LION"}});
    FindWord(Game(), "LION");
    // LION is found, so two of the four presses have a word to point at. They cost 60 together;
    // the other two are only logged.
    for (int press = 0; press < 4; ++press) Manager().Hint("letter");
    EXPECT_THAT(description->GetBoard()->highlightedWords, testing::ElementsAre("OTTER", "ZEBRA"));
    EXPECT_EQ(Coins(), kPurse - 2 * 30);
    EXPECT_EQ(Manager().GetCurrentGameRecord().hintLetter, 2);
    EXPECT_EQ(log.Count("Hint Unavailable"), 2);
}

TEST_F(Hint, ABombBeforeTheClockRunsSolvesAndAfterTheEndCostsNothing) {
    Begin({.mode = GAME_MODE::DAILY, .time = 60});
    WaitUntil([] { return Manager().ActiveGameState() == State::PLAYING; });
    Manager().Hint("bomb");
    EXPECT_EQ(Manager().GetFoundWords(), 3);
    EXPECT_FALSE(Manager().IsTimeRunning());
    EXPECT_EQ(Coins(), kPurse - 60);

    SolveBoard(Game());
    for (const char* type : {"bomb", "fan", "letter"}) Manager().Hint(type);
    EXPECT_EQ(Coins(), kPurse - 60);
}

TEST_F(Hint, AWinningBombIsCountedBeforeTheWinIsReported) {
    int bombsAtTheEnd = 0;
    // Starts the watcher directly, because the record has to be read inside the callback. The
    // first bomb finds three of the five words and the second the last two, so the report must
    // already count both.
    watcher.Start(Describe({}), GAME_MODE::CLASSIC, [&](const GameEventArgs&) {
        bombsAtTheEnd = Manager().GetCurrentGameRecord().hintBomb;
        return WhatFollows{};
    });
    WaitForPlay(Game());
    Manager().Hint("bomb");
    EXPECT_EQ(Manager().GetFoundWords(), 3);
    Manager().Hint("bomb");
    EXPECT_EQ(bombsAtTheEnd, 2);
    EXPECT_EQ(Coins(), kPurse - 2 * 60);
}

TEST_F(Hint, QuickFansNeverSellTheSameLetterTwiceAndSpareTheWords) {
    Play({.words = {"LION"}, .side = 5});
    const BoardOnScreen before = ReadBoard(Game());
    const Stroke lion = before.Find("LION").value();
    const auto freeCells = [&] {
        int free = 0;
        for (const auto& row : description->GetBoard()->boardUtility) free += std::ranges::count(row, false);
        return free;
    };
    constexpr int kFreeCells = 25 - 4;
    ASSERT_EQ(freeCells(), kFreeCells);
    // One press after another in the same frame, while the letters of the last are still flying off.
    for (int press = 0; press < kFreeCells; ++press) {
        const int freeBefore = freeCells();
        const int coinsBefore = Coins();
        Manager().Hint("fan");
        const int removed = freeBefore - freeCells();
        if (freeBefore > 0) {
            EXPECT_GE(removed, std::min(freeBefore, 2)) << "press " << press;
            EXPECT_LE(removed, freeBefore) << "press " << press;
        }
        EXPECT_EQ(coinsBefore - Coins(), removed > 0 ? 40 : 0) << "press " << press;
    }
    EXPECT_EQ(freeCells(), 0);
    Wait(1);
    EXPECT_THAT(ReadBoard(Game()).cells, SizeIs(4));

    // A removed letter neither starts a drag nor ends one.
    const auto removed = std::ranges::find_if(before.cells, [](const auto& cell) {
        return std::u32string_view(U"LION").find(cell.letter) == std::u32string_view::npos;
    });
    const Vec2 hole = removed->rect.Centre();
    Game().Down(hole);
    EXPECT_FALSE(Sees("selectedWordText"));
    Game().Up(hole);
    Game().Down(lion.from);
    Game().Move(lion.to);
    // Letting go over the gap keeps the end on the last letter of LION, and finding the only word
    // ends the game.
    Game().Up(hole);
    EXPECT_THAT(ends, SizeIs(1));
}

// A price that changes while a hint is under way stands for a look at the balance that disagrees with the
// payment: whatever the look said, a hint is given only when its payment goes through.
TEST_F(Hint, AHintIsGivenOnlyWhenItsPaymentGoesThrough) {
    struct Case {
        const char* type;
        // A line that the hint logs before it has been given.
        const char* underWay;
        WorldLocal<int>& price;
        int GameInfoRecord::*count;
    };
    for (const Case& hint :
         {Case{"letter", "HINT_LETTER", CoinsManager::coinsCostHintLetter, &GameInfoRecord::hintLetter},
          Case{"fan", "Will Remove", CoinsManager::coinsCostHintFan, &GameInfoRecord::hintFan}}) {
        Play({.words = {"OTTER", "ZEBRA", "LION"}, .side = 6});
        const Board& board = *description->GetBoard();
        // One measure for both hints: a letter adds a highlighted word, a fan adds used cells.
        const auto given = [&] {
            int cellsUsed = 0;
            for (const auto& row : board.boardUtility)
                cellsUsed += static_cast<int>(std::ranges::count(row, true));
            return static_cast<int>(board.highlightedWords.size()) + cellsUsed;
        };
        const int usedBefore = given();
        const int price = *hint.price;
        // Raises the price to twice the purse as soon as the hint logs its line, so that a payment
        // made after that cannot go through.
        const console::Tap raise([&](console::Level, std::string_view line) {
            if (line.find(hint.underWay) != std::string_view::npos) *hint.price = 2 * kPurse;
        });
        Manager().Hint(hint.type);
        *hint.price = price;

        const int counted = Manager().GetCurrentGameRecord().*hint.count;
        // Holds for both outcomes: a count of 0 leaves the purse full, and a count of 1 takes the
        // old price once.
        EXPECT_EQ(Coins(), kPurse - counted * price) << hint.type;
        EXPECT_EQ(given() > usedBefore, counted == 1) << hint.type;
        if (counted == 0) {
            EXPECT_EQ(Popup(), "MESSAGE_OPTIONS3") << hint.type;
        }
        CoinsManager::Instance().AddCoins(kPurse - Coins());
    }
}

}  // namespace
}  // namespace quendale
