#include "game/play/word_list.h"

#include "game/config/settings_manager.h"
#include "game/play/word_list_layout_group.h"
#include "play_test.h"

namespace quendale {
namespace {

using WordsToFind = PlayTest;

TEST_F(WordsToFind, StandInTheAlphabeticalOrderOfThePlayersLanguage) {
    const struct {
        std::string language;
        std::vector<std::string> words;
        std::vector<std::string> listed;
    } cases[] = {
        {"tr", {"ŞEKER", "SOSİS"}, {"SOSİS", "ŞEKER"}},
        {"sv", {"KÄNGURU", "KANIN"}, {"KANIN", "KÄNGURU"}},
        {"de", {"KANIN", "KÄNGURU"}, {"KÄNGURU", "KANIN"}},
        {"es", {"ÑU", "NUEZ"}, {"NUEZ", "ÑU"}},
    };
    for (const auto& [language, words, listed] : cases) {
        SettingsManager::Instance().ChangeLanguage(language);
        Play({.words = words});
        EXPECT_EQ(TextsOf("wordUnselectedText"), listed) << language;
    }
}

TEST_F(WordsToFind, AMessageRevealsEveryOccurrenceOfAFoundWord) {
    const auto message = std::make_shared<QDMessage>("Rain, rain, go away!");
    message->ProcessMessage();
    watcher.Start(
        message->GetBoard(), GAME_MODE::MESSAGE, [](const GameEventArgs&) {}, message);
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
    watcher.Start(
        Describe({.words = {"LION"}}), GAME_MODE::MESSAGE, [](const GameEventArgs&) {}, message);
    WaitForPlay(Game());
    EXPECT_EQ(TextOf("UIGameScreen/*/messageText"), "L*** TAMER");
}

TEST_F(WordsToFind, CellsOfAGridLayoutAreSizedForTheBoard) {
    SceneObject& cells =
        World::Current().Root().AddChild("panel", {.sizeDelta = {1000, 300}}).AddChild("cells");
    Manager().wordList->gridLayout =
        cells.Add<GridLayoutGroup>(GridLayout{.spacing = {20, 0}, .padding = Insets::Sides(30)});
    const struct {
        int words;
        int count;
        float width;
    } cases[] = {{4, 2, 460}, {7, 3, 300}, {12, 3, 186 + 18 * 3}};
    for (const auto& each : cases) {
        Puzzle puzzle{.words = {}};
        for (int word = 0; word < each.words; ++word)
            puzzle.words.push_back({'X', 'Y', static_cast<char>('A' + word)});
        Play(puzzle);
        const GridLayout& layout = Manager().wordList->gridLayout->Layout();
        EXPECT_EQ(layout.count, each.count);
        EXPECT_EQ(layout.cellSize, (Vec2{each.width, 50}));
    }
}

TEST_F(WordsToFind, CentredRowsAreAsEvenAsTheOrderOfTheWordsAllows) {
    SceneObject& panel = World::Current().Root().AddChild("panel", {.sizeDelta = {600, 300}});
    panel.Add<WordListLayoutGroup>();
    for (const float width : {200, 200, 150, 100, 100}) {
        panel.AddChild("word").Add<LayoutElement>(LayoutWish{.width = width, .height = 50});
    }
    Frames(1);

    const auto rectOf = [&](std::size_t index) { return panel.Child(index).Transform().WorldRect(); };
    EXPECT_EQ(rectOf(1).max.x - rectOf(0).min.x, 400);
    EXPECT_EQ(rectOf(4).max.x - rectOf(2).min.x, 350);
}

TEST_F(WordsToFind, AFixedRowEndsWithTheWordThatReachesItsShareOfTheWidth) {
    SceneObject& panel = World::Current().Root().AddChild("panel", {.sizeDelta = {1000, 300}});
    auto& flow = panel.Add<WordListLayoutGroup>();
    flow.rows = 2;
    flow.spacing = {10, 10};
    flow.padding = Insets::All(5);
    for (const float width : {100, 300, 100, 100}) {
        panel.AddChild("word").Add<LayoutElement>(LayoutWish{.width = width, .height = 50});
    }
    Frames(1);

    const auto cornerOf = [&](std::size_t index) {
        const Rect word = panel.Child(index).Transform().WorldRect();
        const Rect whole = panel.Transform().WorldRect();
        return Vec2{word.min.x - whole.min.x, whole.max.y - word.max.y};
    };
    EXPECT_EQ(cornerOf(1), (Vec2{115, 5}));
    EXPECT_EQ(cornerOf(2), (Vec2{5, 65}));
    EXPECT_EQ(flow.PreferredSize(Axis::Horizontal), 430);
    EXPECT_EQ(flow.PreferredSize(Axis::Vertical), 120);
}

}  // namespace
}  // namespace quendale
