/*
 * Drives the letter board with pointer presses, moves and releases and reads the result back from
 * the screen. The first test checks the geometry of a drag by itself; the others start a game and
 * check what a drag, a second finger, a pause, a new board or a changed setting leaves visible.
 */
#include <algorithm>
#include <set>

#include "game/config/settings_manager.h"
#include "platform/utf8.h"
#include "play_test.h"

namespace quendale {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using LetterGrid = PlayTest;

TEST(CellRun, SnapsADragToTheNearestOfEightDirections) {
    const struct {
        Position start, target, end;
    } cases[] = {
        {{2, 2}, {2, 2}, {2, 2}}, {{0, 0}, {1, 3}, {0, 3}}, {{0, 0}, {2, 3}, {2, 2}},
        {{0, 0}, {1, 2}, {1, 1}}, {{0, 0}, {2, 1}, {2, 2}}, {{4, 1}, {0, 2}, {0, 1}},
        {{0, 2}, {3, 4}, {2, 4}}, {{4, 2}, {1, 0}, {2, 0}}, {{0, 4}, {4, 0}, {4, 0}},
    };
    // A diagonal here takes its length from the row distance and stops at the edge: {0, 2} to {3,
    // 4} asks for three steps, but column 5 does not exist on a board of 5, so the run ends after
    // two, at {2, 4}.
    for (const auto& each : cases) {
        EXPECT_EQ(CellRun::Towards(each.start, each.target, 5).end, each.end) << &each - cases;
    }
}

TEST_F(LetterGrid, SpellsTheDragAndKeepsItsEndBesideTheBoard) {
    Play();
    const std::u32string& firstRow = description->GetBoard()->boardCharacters[0];
    Game().Down(At(0, 0));
    Game().Move(At(1, 5));
    EXPECT_EQ(TextOf("selectedWordText"), utf8::Encode(firstRow.substr(0, 6)));
    Game().Move(At(0, 2));
    // This point is off the board, so the run keeps its end at column 2 and still shows three
    // letters.
    Game().Move({5, 5});
    EXPECT_EQ(TextOf("selectedWordText"), utf8::Encode(firstRow.substr(0, 3)));
    EXPECT_THAT(FindAll("characterHighlightText"), SizeIs(3));
    Game().Up({5, 5});
    EXPECT_FALSE(Sees("selectedWordText"));
    EXPECT_THAT(FindAll("characterText"), SizeIs(64));

    const Stroke lion = ReadBoard(Game()).Find("LION").value();
    Game().Down(lion.from);
    Game().Move(lion.to);
    Game().Up({5, 5});
    EXPECT_THAT(FindAll("characterSelectedText"), SizeIs(4));

    // A later drag over a found word leaves it as it was.
    DragAlong(Game(), lion);
    EXPECT_THAT(FindAll("characterSelectedText"), SizeIs(4));
}

TEST_F(LetterGrid, ASecondFingerDoesNotDisturbTheDrag) {
    Play();
    const Stroke lion = ReadBoard(Game()).Find("LION").value();
    Game().Down(lion.from);
    Game().Move(lion.to);
    // Pointer 7 comes down and lifts over other cells while the first pointer stays down, so
    // neither event may move or finish the run.
    Input::Current().PointerDown(7, FlipY(At(3, 3)));
    Input::Current().PointerUp(7, FlipY(At(5, 5)));
    EXPECT_EQ(TextOf("selectedWordText"), "LION");
}

TEST_F(LetterGrid, APauseEndsTheDragWithoutATrace) {
    Play();
    const Stroke lion = ReadBoard(Game()).Find("LION").value();
    Game().Down(lion.from);
    Game().Move(lion.to);
    Manager().PauseGame();
    EXPECT_FALSE(Sees("selectedWordText"));
    Manager().ResumeGame();
    Wait(2);
    // The pause has already dropped the drag, so this release finds nothing and all 64 letters
    // stay plain.
    Game().Up(lion.to);
    EXPECT_THAT(FindAll("characterText"), SizeIs(64));
}

TEST_F(LetterGrid, ANewBoardShowsNothingOfTheLastOne) {
    Play();
    // A found word, a letter hint and a fan are all in place when the 9 x 9 board takes over.
    FindNextWord(Game());
    Manager().Hint("letter");
    Manager().Hint("fan");
    Play({.words = {"ÉTÉ", "ŞIŞE"}, .side = 9});
    Wait(1);
    EXPECT_THAT(FindAll("characterText"), SizeIs(81));
    EXPECT_THAT(ReadBoard(Game()).foundWords, IsEmpty());
    EXPECT_EQ(World::Current().FindObject("letterParticles"), nullptr);
    SolveBoard(Game());
}

TEST_F(LetterGrid, FollowsTheGridAndColourSettings) {
    Play();
    for (int word = 0; word < 3; ++word) FindNextWord(Game());
    Wait(1);
    const auto lines = [] {
        DrawList list;
        Manager().characterGrid->grid->Paint({list});
        return list.items;
    };
    const auto barColours = [] {
        std::set<std::string> colours;
        for (const HighlightBar* bar : World::Current().FindAll<HighlightBar>())
            colours.insert(bar->GetColor().ToHex());
        return colours;
    };

    auto& choices = SettingsManager::Instance();
    float faintest = 0;
    for (int intensity = 0; intensity <= Manager().GetGridColors(); ++intensity) {
        choices.SetGrid(true, intensity);
        // Eight cells a side have seven lines between them in each direction, 14 together.
        ASSERT_THAT(lines(), SizeIs(14));
        // The exchange hands back the previous alpha and stores the new one, so each intensity
        // must be stronger than the one before.
        EXPECT_GT(lines()[0].color.a, std::exchange(faintest, lines()[0].color.a));
    }
    choices.SetGrid(false, 0);
    EXPECT_THAT(lines(), IsEmpty());

    EXPECT_GT(barColours().size(), 1u);
    choices.SetColors(false);
    EXPECT_THAT(barColours(), SizeIs(1));
}

}  // namespace
}  // namespace quendale
