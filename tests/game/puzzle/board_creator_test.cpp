/*
 * Requests boards from BoardCreator, which searches in the background and reports through a
 * callback, and checks the words placed, the filling and the failures. FinishGeneration carries a
 * request to its report, while the endless requests are ended by a newer one, by Stop or by a
 * restart. Random choices come from the world's seed, so layouts can be repeated. The last test
 * works on WorkingBoard directly, without any request.
 */
#include "game/puzzle/board_creator.h"

#include "board_checks.h"
#include "game/puzzle/board_manager.h"
#include "game/puzzle/working_board.h"
#include "puzzle_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using BoardConfig = BoardCreator::BoardConfig;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄ.";

// A source that the world's seed decides, as the game's own requests have.
RandomSource WorldSeeded() {
    return RandomSource(Random().NextSeed());
}

class BoardCreatorTest : public PuzzleTest {
protected:
    // The callback writes to a local variable, so the generation has to finish before the return.
    // An empty pointer means that no board was made.
    std::shared_ptr<Board> Generate(BoardConfig config) {
        std::shared_ptr<Board> result;
        BoardCreator::CreateBoard(std::move(config), [&](auto board) { result = board; });
        EXPECT_EQ(FinishGeneration(), 1);
        return result;
    }

    // A search that only a stop can end.
    static void StartEndlessGeneration() {
        // Four letters fit no line of a 3 by 3 board, and the limit of a billion milliseconds is
        // more than eleven days.
        BoardCreator::CreateBoard({.rows = 3,
                                   .cols = 3,
                                   .words = {"FOUR"},
                                   .algoTimeoutInMilliseconds = 1'000'000'000,
                                   .random = WorldSeeded()},
                                  [](auto) { ADD_FAILURE() << "a stopped generation reported"; });
    }
};

TEST_F(BoardCreatorTest, PlacesEachWordOnceShortestFirstAndFillsTheRest) {
    // Spaces and hyphens are taken out before duplicates are, so ICE-CREAM and ICE CREAM become
    // one word and " - " becomes none. The board lists its words from the longest to the shortest.
    const auto board = Generate({.rows = 5,
                                 .cols = 8,
                                 .words = {"ICE-CREAM", "BÄR", "", " - ", "ICE CREAM", "OTTER", "BÄR"},
                                 .randomCharacters = ".",
                                 .random = WorldSeeded()});
    ASSERT_TRUE(board);
    EXPECT_THAT(board->words, ElementsAre("ICECREAM", "OTTER", "BÄR"));
    ASSERT_TRUE(IsSound(*board, kAlphabet));

    // The dot is the only filler and in no word, so any other character marks a cell that a word
    // uses.
    board->ProcessBoard();
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(board->boardUtility[row][col], board->boardCharacters[row][col] != U'.');
    }
}

TEST_F(BoardCreatorTest, LeavesOutAWordThatFitsNowhere) {
    // With a number of samples asked for, a board that lacks GIRAFFE is accepted without an error;
    // the exhaustive search below gives up instead.
    const auto board = Generate({.rows = 4,
                                 .cols = 4,
                                 .words = {"GIRAFFE", "CAT", "LION"},
                                 .algoTimeoutInMilliseconds = 0,
                                 .numSamplesToGenerate = 20,
                                 .random = WorldSeeded()});
    EXPECT_THAT(board->words, ElementsAre("LION", "CAT"));
    EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());
}

TEST_F(BoardCreatorTest, AnExhaustiveSearchBacktracksOrSaysThatThereIsNoBoard) {
    // These fit only as the rows and columns of one square.
    BoardConfig config{.rows = 3,
                       .cols = 3,
                       .words = {"ABC", "DEF", "GHI", "ADG", "BEH", "CFI"},
                       .algoTimeoutInMilliseconds = 0,
                       .random = WorldSeeded()};
    const auto board = Generate(config);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->words.size(), 6);
    EXPECT_TRUE(IsSound(*board, "ABCDEFGHI"));

    // The six words already fill all nine cells, so a word without a letter in common has no
    // place.
    config.words.emplace_back("XYZ");
    EXPECT_FALSE(Generate(config));
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre("Could not place all the words on the board"));
}

TEST_F(BoardCreatorTest, ReportsAFailureInsideTheWork) {
    EXPECT_FALSE(
        Generate({.rows = 4, .cols = 4, .words = {"CAT"}, .randomCharacters = "", .random = WorldSeeded()}));
    EXPECT_EQ(log.Lines(console::Level::Error).size(), 1);
}

TEST_F(BoardCreatorTest, ANewRequestEndsTheThreadsOfEarlierOnes) {
    // None of the twenty would end by itself, so an idle background afterwards means that the
    // later requests stopped them.
    for (int count = 0; count < 20; ++count) StartEndlessGeneration();
    EXPECT_THAT(Generate({.rows = 4, .cols = 4, .words = {"CAT"}, .random = WorldSeeded()})->words,
                ElementsAre("CAT"));
    EXPECT_FALSE(world->Background().Busy());
    EXPECT_FALSE(world->FindObject("board_creator_behaviour"));
}

TEST_F(BoardCreatorTest, NoThreadOutlivesAStopOrTheGame) {
    StartEndlessGeneration();
    BoardCreator::Stop();
    EXPECT_FALSE(BoardCreator::IsRunning());
    Frames();
    EXPECT_FALSE(world->Background().Busy());

    StartEndlessGeneration();
    Restart();
    EXPECT_FALSE(BoardCreator::IsRunning());
}

TEST_F(BoardCreatorTest, TheWorldsSeedDecidesTheLayout) {
    const auto layout = [this] {
        return Generate({.rows = 9, .cols = 9, .words = {"CAT", "OTTER"}, .random = WorldSeeded()})->ToJson();
    };
    // Each request draws a new seed, so a second layout differs; the restart sets the draws back
    // to the first.
    const Json first = layout();
    EXPECT_NE(layout(), first);
    Restart();
    EXPECT_EQ(layout(), first);
}

TEST_F(BoardCreatorTest, ABoardSurvivesItsRecordAndADamagedRecordIsRefused) {
    std::shared_ptr<Board> board;
    BoardManager::GenerateRandomBoard("ein  bär", [&](auto generated) { board = generated; });
    FinishGeneration();
    EXPECT_THAT(board->words, UnorderedElementsAre("EIN", "BÄR"));
    board->foundWords = {"EIN"};
    board->letterHintsUsed = {U'Ä'};

    Json record = board->ToJson();
    const auto read = Board::FromJson(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->boardCharacters, board->boardCharacters);
    EXPECT_EQ(read->wordPlacements, board->wordPlacements);
    EXPECT_EQ(read->foundWords, board->foundWords);
    EXPECT_EQ(read->letterHintsUsed, board->letterHintsUsed);
    EXPECT_THAT(board->Copy().foundWords, IsEmpty());

    record["wordPlacements"][0]["row"] = 8;
    EXPECT_FALSE(Board::FromJson(record));
    EXPECT_FALSE(Board::FromJson(Json::array()));
}

TEST(WorkingBoard, WordsCrossAndTouchButNeverOverlapAlongALine) {
    using enum Board::WordDirection;
    const auto startsOf = [](const WorkingBoard& board, std::u32string_view word) {
        std::vector<std::tuple<int, int, Board::WordDirection>> starts;
        for (const auto& [cell, direction] : board.GetAllPossibleWordStarts(word))
            starts.emplace_back(cell.row, cell.col, direction);
        return starts;
    };

    WorkingBoard line(1, 6);
    line.PlaceWord(U"CAT", {{0, 0}, Right});
    // CAT fills cells 0 to 2. TAP may touch it from cell 3 or run back from 5, but starting on the
    // T at 2 would lay both words along one line.
    EXPECT_THAT(startsOf(line, U"TAP"), ElementsAre(std::tuple{0, 3, Right}, std::tuple{0, 5, Left}));

    WorkingBoard square(3, 3);
    square.PlaceWord(U"CAT", {{1, 0}, Right});
    // ICE can cross CAT only down or up the first column, where the two share their C; the other
    // four starts use the free rows.
    EXPECT_THAT(startsOf(square, U"ICE"),
                ElementsAre(std::tuple{0, 0, Right}, std::tuple{0, 0, Down}, std::tuple{0, 2, Left},
                            std::tuple{2, 0, Up}, std::tuple{2, 0, Right}, std::tuple{2, 2, Left}));
    square.PlaceWord(U"ICE", {{0, 0}, Down});
    square.Undo();
    // Undo takes back ICE alone and leaves the shared C to CAT.
    EXPECT_EQ(square.Dump(), "...\nCAT\n...\n");
    // Going up and right from the lower left corner, the start is free and the next cell holds A,
    // hence A at offset 1.
    EXPECT_EQ(square.DumpLetterReqs({{2, 0}, UpRight}), "A1");
}

}  // namespace
}  // namespace quendale
