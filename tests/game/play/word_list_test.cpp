#include "game/play/word_list.h"

#include "play_test.h"

namespace quendale {
namespace {

using WordsToFind = PlayTest;

TEST_F(WordsToFind, AMessageRevealsEveryOccurrenceOfAFoundWord) {
    const auto message = std::make_shared<QDMessage>("Rain, rain, go away!");
    message->ProcessMessage();
    watcher.Start(message->GetBoard(), GAME_MODE::MESSAGE, [](const GameEventArgs&) {}, message);
    WaitForPlay(Game());
    EXPECT_EQ(TextOf("UIGameScreen/*/messageText"), "R***, R***, GO A***!");
    EXPECT_EQ(TextOf("difficultyText"), "Secret message");
    FindWord(Game(), "RAIN");
    EXPECT_EQ(TextOf("UIGameScreen/*/messageText"), "RAIN, RAIN, GO A***!");

    Play();
    EXPECT_FALSE(Sees("UIGameScreen/*/messageText"));
}

TEST_F(WordsToFind, AMessageWordThatIsNotOnTheBoardStaysReadable) {
    const auto message = std::make_shared<QDMessage>("lion tamer");
    message->ProcessMessage();
    watcher.Start(Describe({.words = {"LION"}}), GAME_MODE::MESSAGE, [](const GameEventArgs&) {}, message);
    WaitForPlay(Game());
    EXPECT_EQ(TextOf("UIGameScreen/*/messageText"), "L*** TAMER");
}

TEST_F(WordsToFind, CellsOfAGridLayoutAreSizedForTheBoard) {
    SceneObject& cells = World::Current().Root().AddChild("panel", {.sizeDelta = {1000, 300}}).AddChild("cells");
    Manager().wordList->gridLayout = cells.Add<GridLayoutGroup>(GridLayout{.spacing = {20, 0}, .padding = Insets::Sides(30)});
    const struct {
        int words;
        int count;
        float width;
    } cases[] = {{4, 2, 460}, {7, 3, 300}, {12, 3, 186 + 18 * 3}};
    for (const auto& each : cases) {
        Puzzle puzzle{.words = {}};
        for (int word = 0; word < each.words; ++word) puzzle.words.push_back({'X', 'Y', static_cast<char>('A' + word)});
        Play(puzzle);
        const GridLayout& layout = Manager().wordList->gridLayout->Layout();
        EXPECT_EQ(layout.count, each.count);
        EXPECT_EQ(layout.cellSize, (Vec2{each.width, 50}));
    }
}

}  // namespace
}  // namespace quendale
