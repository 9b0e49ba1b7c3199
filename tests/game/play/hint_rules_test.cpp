/*
 * Runs the rules that choose a hint, and those that record it, on a small board built by hand,
 * without a game or a screen. Choosing takes a board and a random source and returns nothing when
 * no hint is possible; giving marks the board so that the next choice skips what was used. Running
 * many seeds turns random choices into a set of possible answers that can be compared exactly.
 */
#include "game/play/hint_rules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quendale {
namespace {

using testing::Each;

// The seeds are fixed, so a run can be repeated, but there must be enough of them for each
// possible answer to turn up at least once.
constexpr int kSeeds = 200;

// A 4 x 4 board of four words, one on each row, with a free cell wherever `free` says.
Board MakeBoard(const std::set<Position>& free = {}) {
    Board board;
    board.rows = board.cols = 4;
    board.words = {"AB", "CD", "EF", "GH"};
    // True marks a cell as used by a word and false as free. Whole rows start as used, although
    // each word has just two letters, so that only the cells in `free` are open to a fan.
    board.boardUtility.assign(4, std::vector<bool>(4, true));
    board.boardCharacters.assign(4, std::u32string(4, U'x'));
    for (int row = 0; row < 4; ++row) {
        board.wordPlacements.push_back(
            {.word = board.words[row], .startingPosition = {row, 0}, .horizontalDirection = 1});
    }
    for (const Position cell : free) board.boardUtility[cell.row][cell.col] = false;
    return board;
}

// Every answer a rule gives over many seeds, "none" for no choice.
template <class Rule>
std::set<std::string> Answers(const Board& board, Rule rule) {
    std::set<std::string> answers;
    for (int seed = 0; seed < kSeeds; ++seed) {
        RandomSource random(seed);
        const auto chosen = rule(board, random);
        answers.insert(chosen ? std::string(*chosen) : "none");
    }
    return answers;
}

TEST(HintRules, LetterAndWordHintsChooseAmongTheWordsTheyMayStillHelpWith) {
    // A letter hint skips found and highlighted words, a word hint only found ones. With AB found
    // and CD highlighted, letters may go to EF or GH, while a word hint may still pick CD.
    struct Case {
        std::set<std::string> found;
        std::set<std::string> highlighted;
        std::set<std::string> letterChoices;
        std::set<std::string> wordChoices;
    };
    const std::vector<Case> cases{
        {{}, {}, {"AB", "CD", "EF", "GH"}, {"AB", "CD", "EF", "GH"}},
        {{"AB"}, {"CD"}, {"EF", "GH"}, {"CD", "EF", "GH"}},
        {{"AB", "CD"}, {"EF", "GH"}, {"none"}, {"EF", "GH"}},
        {{"AB", "CD", "EF", "GH"}, {}, {"none"}, {"none"}},
    };
    for (const Case& each : cases) {
        Board board = MakeBoard();
        board.foundWords = each.found;
        board.highlightedWords = each.highlighted;
        // Reduces the chosen placement to its word, so that Answers can handle both rules alike.
        const auto letter = [](const Board& on, RandomSource& random) {
            const auto chosen = ChooseLetterHint(on, random);
            return chosen ? std::optional(chosen->word) : std::nullopt;
        };
        EXPECT_EQ(Answers(board, letter), each.letterChoices);
        EXPECT_EQ(Answers(board, ChooseWordHint), each.wordChoices);
    }
}

TEST(HintRules, AGivenLetterHintIsNeverChosenAgain) {
    Board board = MakeBoard();
    RandomSource random(7);
    std::set<std::string> shown;
    // Five turns for four words: the last should find nothing and break, and the bound stops a
    // rule that repeats itself.
    for (int hint = 0; hint <= 4; ++hint) {
        const auto chosen = ChooseLetterHint(board, random);
        if (!chosen) break;
        EXPECT_TRUE(shown.insert(chosen->word).second) << chosen->word;
        GiveLetterHint(board, *chosen);
    }
    EXPECT_FALSE(ChooseLetterHint(board, random));
    EXPECT_EQ(shown, (std::set<std::string>{"AB", "CD", "EF", "GH"}));
    EXPECT_EQ(board.highlightedWords, shown);
}

TEST(HintRules, AFanBlowsAwayTwoOrMoreOfTheFreeLettersAndTheLastOneAlone) {
    struct Case {
        std::set<Position> free;
        int fewest;
    };
    const std::vector<Case> cases{
        {{}, 0},
        {{{2, 3}}, 1},
        {{{0, 1}, {3, 2}}, 2},
        {{{0, 0}, {0, 3}, {1, 1}, {2, 2}, {3, 3}}, 2},
    };
    for (const Case& each : cases) {
        const Board board = MakeBoard(each.free);
        std::set<std::size_t> sizes;
        for (int seed = 0; seed < kSeeds; ++seed) {
            RandomSource random(seed);
            const auto cells = ChooseFanHint(board, random);
            ASSERT_EQ(cells.has_value(), !each.free.empty());
            if (!cells) continue;
            // The order matters to the two checks below: equal cells are neighbours only in a
            // sorted list, and includes requires sorted ranges.
            EXPECT_TRUE(std::ranges::is_sorted(*cells));
            EXPECT_TRUE(std::ranges::adjacent_find(*cells) == cells->end());
            EXPECT_TRUE(std::ranges::includes(each.free, *cells));
            sizes.insert(cells->size());
        }
        if (each.free.empty()) continue;
        // The seeds must reach both ends of the range: with five free cells some fan takes only
        // two and some fan takes all five.
        EXPECT_EQ(*sizes.begin(), each.fewest) << each.free.size() << " free";
        EXPECT_EQ(*sizes.rbegin(), each.free.size());
    }
}

TEST(HintRules, AGivenFanLeavesOnlyTheOtherFreeLettersForTheNext) {
    Board board = MakeBoard({{0, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 1}, {3, 3}});
    RandomSource random(3);
    std::set<Position> gone;
    for (int fan = 0; fan <= 6; ++fan) {
        const auto cells = ChooseFanHint(board, random);
        if (!cells) break;
        for (const Position cell : *cells) EXPECT_TRUE(gone.insert(cell).second);
        GiveFanHint(board, *cells);
    }
    EXPECT_FALSE(ChooseFanHint(board, random));
    EXPECT_THAT(gone, testing::SizeIs(6));
    // A cell that has been blown away is marked as used, just like a cell of a word, which is what
    // keeps later fans off it.
    for (const auto& row : board.boardUtility) EXPECT_THAT(row, Each(true));
}

}  // namespace
}  // namespace quendale
