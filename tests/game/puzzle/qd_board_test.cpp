/*
 * Drives a board description from word choice to finished board and checks what the player would
 * see. A test sets the grid size, then the words, then asks for a board; the generator works
 * across frames, and a board that is poorly balanced between directions is asked for again until
 * the retries or the time run out. The fixture records the results that the callback reports, and
 * a suite repeated for each listed language checks the boards and free letters of the real level
 * data.
 */
#include "game/puzzle/qd_board.h"

#include <cmath>
#include <map>
#include <optional>

#include "board_checks.h"
#include "game/config/macros_tables.h"
#include "game/puzzle/qd_message.h"
#include "puzzle_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BoardDescription : public PuzzleTest {
protected:
    // The words that the player is shown.
    std::vector<std::string> Play(QDBoard& played) {
        played.GenerateBoard([this](bool generated) { outcomes.push_back(generated); });
        generations = FinishGeneration();
        std::vector<std::string> shown;
        // A failed description still holds its previous board, whose words must not pass for new
        // ones.
        if (!played.IsGenerated()) return shown;
        for (const std::string& word : played.GetBoard()->words) shown.push_back(played.GetWord(word));
        return shown;
    }

    QDBoard description;
    std::vector<bool> outcomes;
    int generations = 0;
};

TEST(BoardBalance, AsksForAQuarterOfTheWordsInEachKindOfDirection) {
    const auto isGood = [](int total, std::array<int, 3> counts) {
        constexpr std::array<Position, 3> kSteps{{{-1, 0}, {0, 1}, {1, -1}}};
        Board board{.words = std::vector<std::string>(total)};
        for (int kind = 0; kind < 3; ++kind) {
            board.wordPlacements.insert(board.wordPlacements.end(), counts[kind],
                                        {"", {}, kSteps[kind].row, kSteps[kind].col});
        }
        return QDBoard::IsAGoodBoard(board);
    };
    // The need is a quarter of the total, rounded with halves going to the even number, and at
    // least 1: 10 / 4 = 2.5 gives 2, 14 / 4 = 3.5 gives 4, and 1 / 4 still gives 1.
    for (const auto& [total, need] :
         {std::pair{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {14, 4}, {18, 4}, {22, 6}}) {
        SCOPED_TRACE(total);
        EXPECT_TRUE(isGood(total, {need, need, need}));
        // The other two kinds get as many placements as there are words, so a surplus in them
        // cannot make up for one that is missing.
        EXPECT_FALSE(isGood(total, {need - 1, total, total}));
        EXPECT_FALSE(isGood(total, {total, need - 1, total}));
        EXPECT_FALSE(isGood(total, {total, total, need - 1}));
    }
}

// A single word lies in one direction, so the board cannot be balanced and all retries are used:
// on side 6 the first board and 9 retries make 10 generations, with one report at the end.
TEST_F(BoardDescription, SettlesForAnUnbalancedBoardAfterItsRetries) {
    description.SetWords("en", MakeCategory({{"CAT", ""}})->GetWords());
    for (const auto& [side, retries] :
         {std::pair{3, 10}, {5, 10}, {6, 9}, {8, 8}, {11, 7}, {12, 6}, {13, 5}, {15, 4}}) {
        outcomes.clear();
        description.SetGridSize(side);
        EXPECT_THAT(Play(description), ElementsAre("CAT"));
        EXPECT_EQ(generations, retries + 1) << side;
        EXPECT_THAT(outcomes, ElementsAre(true));
    }
}

TEST_F(BoardDescription, DoesNotRetryOnceTheBudgetIsUsed) {
    // Only one of the two fits, so the generator searches until its time is up.
    description.SetGridSize(3, 1);
    description.SetWords("en", MakeCategory({{"CAT", ""}, {"DOG", ""}})->GetWords());
    EXPECT_EQ(Play(description).size(), 1);
    EXPECT_EQ(generations, 1);
}

TEST_F(BoardDescription, DoesNotRetryOnceItsTriesTogetherHaveTakenTheBudget) {
    description.SetGridSize(5);
    description.SetWords("en", MakeCategory({{"CAT", ""}})->GetWords());
    description.GenerateBoard();
    // Stopping the generator keeps it from delivering a board of its own. The one handed over
    // below has no placements and is unbalanced, but it is accepted because the wait has used up
    // the time since GenerateBoard.
    BoardCreator::Stop();
    Wait(2.1);
    description.OnBoardCreated(std::make_shared<Board>(Board{.words = {"CAT"}}));
    EXPECT_TRUE(description.IsGenerated());
}

TEST_F(BoardDescription, AsksAgainWhenTheGeneratorDeliveredNothing) {
    description.SetGridSize(5);
    description.SetWords("en", MakeCategory({{"CAT", ""}})->GetWords());
    description.GenerateBoard();
    BoardCreator::Stop();
    // A null board is logged as an exception of the balance check and answered with a new request,
    // so the generator runs again.
    description.OnBoardCreated(nullptr);
    FinishGeneration();
    EXPECT_TRUE(log.Has("Exception IsAGoodBoard: "));
    EXPECT_TRUE(description.IsGenerated());
}

TEST_F(BoardDescription, ShowsWordsAsSpelledAndHoldsEachOnce) {
    description.SetGridSize(8);
    // Spaces and hyphens do not reach the grid, so YO-YO and YOYO both become YOYO there; the
    // first one keeps the place, and a lookup of YOYO finds w1. The empty word is left out.
    description.SetWords(
        "en", MakeCategory({{"ICE CREAM", ""}, {"YO-YO", ""}, {"YOYO", ""}, {"", ""}})->GetWords());
    EXPECT_THAT(Play(description), ElementsAre("ICE CREAM", "YO-YO"));
    EXPECT_EQ(description.GetFirebaseWord("YOYO"), "w1_YO-YO");
    EXPECT_EQ(description.GetWord("CAT"), "-");

    SetLanguage("de");
    EXPECT_EQ(description.GetWord("YOYO"), "YO-YO");
}

TEST_F(BoardDescription, ReportsFailureAndKeepsItsLastBoard) {
    description.Category = MakeCategory({{"CAT", ""}});
    description.SetRandomWords(1);
    EXPECT_TRUE(log.Has("Set Grid Size First"));
    description.SetGridSize(5);
    description.SetRandomWords(1);
    Play(description);
    const auto last = description.GetBoard();

    // CAT has no German text and the category offers no substitute, so there is no word to place.
    SetLanguage("de");
    Play(description);
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_FALSE(description.IsGenerated());
    EXPECT_EQ(description.GetBoard(), last);
    EXPECT_TRUE(log.Has("No board could be made"));
}

TEST_F(BoardDescription, MayDieWhileItIsGeneratedOrInItsCallback) {
    const auto start = [this](std::optional<QDBoard>& doomed) {
        doomed.emplace().SetGridSize(5);
        doomed->SetWords("en", MakeCategory({{"CAT", ""}})->GetWords());
        // The callback destroys the board that is calling it and then still reads its captures, so
        // the callable must not live in the board during the call.
        doomed->GenerateBoard([this, &doomed](bool generated) {
            doomed.reset();
            outcomes.push_back(generated);
        });
    };
    std::optional<QDBoard> doomed;
    start(doomed);
    doomed.reset();
    // A living description would go on to its retries, 11 boards for this size; here the generator
    // finishes the one under way and nobody asks for more.
    EXPECT_EQ(FinishGeneration(), 1);
    start(doomed);
    FinishGeneration();
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(BoardDescription, ReplacesWordsThatTheNewLanguageCannotUse) {
    description.Category = MakeCategory({{"CAT", "KATZE"},
                                         {"PUSS", "KATZE"},
                                         {"MOTH", "NACHTFALTER"},
                                         {"YAK", ""},
                                         {"", "HUND"},
                                         {"", "KUH"},
                                         {"", "ESEL"}});
    description.SetGridSize(6);
    // The list is drawn while the language is English, where CAT, PUSS, MOTH and YAK are the four
    // candidates. In German CAT and PUSS share KATZE, NACHTFALTER is too long for 6 and YAK has no
    // text, so one word stays and three are replaced.
    description.SetWords("de", description.Category->CompleteWithRandomWords({}, 4, 6));
    SetLanguage("de");
    EXPECT_THAT(Play(description), UnorderedElementsAre("KATZE", "HUND", "KUH", "ESEL"));
}

TEST_F(BoardDescription, ARestartInAnotherLanguageNeverBringsBackAnEarlierGame) {
    description.SetGridSize(6);
    description.Category = MakeCategory({{"CAT", "KATZE"}});
    description.SetRandomWords(1);
    SetLanguage("de");
    description.Category = MakeCategory({{"BREAD", "BROT"}});
    // This must also discard the list that the first game made for English, or going back to
    // English would show CAT.
    description.SetRandomWords(1);
    SetLanguage("en");
    EXPECT_THAT(Play(description), ElementsAre("BREAD"));
}

TEST_F(BoardDescription, AMessageStaysPlayableInAnotherLanguage) {
    QDMessage message("hello world");
    message.ProcessMessage();
    SetLanguage("de");
    EXPECT_THAT(Play(*message.GetBoard()), UnorderedElementsAre("HELLO", "WORLD"));
}

class ShippedBoards : public BoardDescription, public testing::WithParamInterface<const char*> {
protected:
    void ExpectWhole(QDBoard& played, int wordCount) {
        const std::vector<std::string> shown = Play(played);
        EXPECT_EQ(std::ssize(shown), wordCount) << played.ID;
        EXPECT_THAT(shown, testing::Each(testing::Ne("-"))) << played.ID;
        EXPECT_TRUE(IsSound(*played.GetBoard(), data.GetCharacterList())) << played.ID;
    }
};

TEST_P(ShippedBoards, AreWholeAndSoundInEveryCategoryAndDifficulty) {
    Load();
    // Fetched before the language changes, so their boards have to be adapted to it when they are
    // played.
    const std::array builtInEnglish{data.GetChunk(0), data.GetChunk(1), data.GetChunk(4), data.GetChunk(200)};
    SetLanguage(GetParam());
    for (const auto& chunk : builtInEnglish) {
        for (const auto& level : chunk->GetLevels()) ExpectWhole(*level->Board, level->wordCount);
    }
    // The last chunk of the pool, and the first beyond it, chosen in the player's own language.
    for (const int index : {101, 102}) {
        const auto chunk = data.GetChunk(index);
        for (const auto& level : chunk->GetLevels()) ExpectWhole(*level->Board, level->wordCount);
        for (const auto& level : chunk->GetBonusLevels()) ExpectWhole(*level->Board, level->wordCount);
    }

    for (const auto& category : data.GetCategories()) {
        for (const BoardDificulty& difficulty : Macros::classicDificulties) {
            description.ID = category->GetFirebaseName() + " " + difficulty.tag;
            description.Category = category;
            description.Difficulty = difficulty;
            // The size has to be set before the words are drawn; SetRandomWords refuses to work
            // without it.
            description.SetGridSize(difficulty.boardSize);
            description.SetRandomWords(difficulty.maxWords - 1);
            ExpectWhole(description, difficulty.maxWords - 1);
            EXPECT_EQ(description.GetFirebaseDifficulty(), difficulty.ID + 1);
        }
    }
}

// The cells that no word uses hide the words among letters of the player's language, each about as often as
// the language uses it, so that the letters around a word give it away no more than a page of text would.
TEST_P(ShippedBoards, FillTheFreeCellsWithTheLettersOfTheLanguageAsOftenAsItUsesThem) {
    Load();
    SetLanguage(GetParam());
    const std::u32string alphabet = utf8::Decode(data.GetCharacterList(GetParam()));
    std::map<char32_t, int> weights;
    // Letters repeat in the character list in proportion to their use, so the number of repeats is
    // the weight.
    for (const char32_t letter : alphabet) ++weights[letter];

    // Two boards of each category, each on its own random source.
    std::map<char32_t, int> counts;
    int freeCells = 0;
    for (const auto& category : data.GetCategories()) {
        for (const std::string round : {"a", "b"}) {
            description.ID = category->GetFirebaseName() + round;
            description.Category = category;
            description.SetGridSize(12);
            description.SetRandomWords(3);
            Play(description);
            ASSERT_TRUE(description.IsGenerated()) << description.ID;

            const std::u32string letters = FreeLetters(*description.GetBoard());
            std::map<char32_t, int> onThisBoard;
            for (const char32_t letter : letters) ++onThisBoard[letter];
            for (const auto& [letter, count] : onThisBoard) {
                const std::string shown = description.ID + ": " + utf8::Encode(std::u32string(1, letter));
                EXPECT_TRUE(weights.contains(letter)) << shown;
                // No letter may fill more than a third of one board's free cells, which the total
                // over all boards could hide.
                EXPECT_LE(count * 3, std::ssize(letters)) << shown;
                counts[letter] += count;
            }
            freeCells += static_cast<int>(letters.size());
        }
    }

    ASSERT_GT(freeCells, 6000);
    for (const auto& [letter, weight] : weights) {
        const double expected = static_cast<double>(freeCells) * weight / std::ssize(alphabet);
        // The tolerance is about four standard deviations of a random count: if 100 are expected,
        // 59 to 141 pass. A letter that did not appear counts as 0 and fails once 18 or more are
        // expected.
        EXPECT_NEAR(counts[letter], expected, 4 * std::sqrt(expected) + 1)
            << utf8::Encode(std::u32string(1, letter)) << " among " << freeCells << " free cells";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedBoards,
                         testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt", "pt-br", "sv",
                                         "tr"));

}  // namespace
}  // namespace quendale
