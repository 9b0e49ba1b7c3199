/*
 * Plays small puzzles through the PlayTest fixture and reads the word list and the secret message
 * back from the screen. The list test also compares the rectangles of the labels, and the grid
 * test plugs its own layout into the running word list. The last two tests need no puzzle: they
 * fill a bare panel with layout elements and let one frame pass before they measure where the
 * elements came to lie.
 */
#include "game/play/word_list.h"

#include <algorithm>
#include <tuple>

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

// One find of RAIN must uncover both places where it stands, while A*** stays masked because AWAY
// is still to be found.
TEST_F(WordsToFind, AMessageRevealsEveryOccurrenceOfAFoundWord) {
    const auto message = std::make_shared<QDMessage>("Rain, rain, go away!");
    message->ProcessMessage();
    watcher.Start(
        message->GetBoard(), GAME_MODE::MESSAGE, [](const GameEventArgs&) { return WhatFollows{}; }, message);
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
    // The board is described by hand with LION alone, so TAMER has no find that could uncover it
    // and must not be masked.
    watcher.Start(
        Describe({.words = {"LION"}}), GAME_MODE::MESSAGE, [](const GameEventArgs&) { return WhatFollows{}; },
        message);
    WaitForPlay(Game());
    EXPECT_EQ(TextOf("UIGameScreen/*/messageText"), "L*** TAMER");
}

// Read as a text is read, the words come in alphabetical order, each whole and clear of the others.
TEST_F(WordsToFind, TheListShowsEveryWordWholeInReadingOrder) {
    const std::vector<std::vector<std::string>> boards = {
        {"GNU", "CAT", "EMU", "DOG"},
        {"OTTER", "ZEBRA", "LION", "SEA-COW", "CAMEL", "GNU", "ANT"},
        {"ANT", "BAT", "CAT", "DOG", "EEL", "FOX", "GNU", "HEN", "YAK", "OWL", "RAT", "HIPPOPOTAMUS"},
    };
    for (const std::vector<std::string>& words : boards) {
        SCOPED_TRACE(words.size());
        Play({.words = words, .side = 13});
        std::vector<ViewNode> labels = FindAll("wordUnselectedText");
        // In these rectangles the smaller y is the upper row. Labels of one row must share exactly
        // the same y, or the order would not follow the reading.
        std::ranges::sort(labels, [](const ViewNode& a, const ViewNode& b) {
            return std::pair(a.rect.min.y, a.rect.min.x) < std::pair(b.rect.min.y, b.rect.min.x);
        });
        std::vector<std::string> shown;
        for (const ViewNode& label : labels) {
            shown.push_back(*label.text);
            EXPECT_FALSE(label.overflow) << *label.text;
            EXPECT_EQ(Rect({}, size).Intersection(label.rect), label.rect) << *label.text;
            const auto overlaps = [&](const ViewNode& other) {
                return &other != &label && label.rect.Overlaps(other.rect);
            };
            EXPECT_FALSE(std::ranges::any_of(labels, overlaps)) << *label.text;
        }
        std::vector<std::string> sorted = words;
        std::ranges::sort(sorted);
        EXPECT_EQ(shown, sorted);
    }
}

// A scene may also set the words out in a grid: a short list in as many rows as it needs of up to three
// cells that share the width, a long one in three columns as wide as its longest word asks.
TEST_F(WordsToFind, AGridSharesOutItsWidthOrMakesRoomForTheLongestWord) {
    constexpr float kWidth = 1000;
    constexpr float kSpacing = 20;
    constexpr float kPadding = 30;
    SceneObject& cells =
        World::Current().Root().AddChild("panel", {.sizeDelta = {kWidth, 300}}).AddChild("cells");
    Manager().wordList->gridLayout =
        cells.Add<GridLayoutGroup>(GridLayout{.spacing = {kSpacing, 0}, .padding = Insets::Sides(kPadding)});
    // Words differ only in their last letter, such as XXA and XXB for a length of 3, so each is as
    // long as the longest. The length must be at least 1.
    const auto layOut = [&](int count, std::size_t length) {
        Puzzle puzzle{.words = {}, .side = 13};
        for (int word = 0; word < count; ++word) {
            puzzle.words.push_back(std::string(length - 1, 'X') + static_cast<char>('A' + word));
        }
        Play(puzzle);
        return Manager().wordList->gridLayout->Layout();
    };

    // The count is the number of rows here and the number of columns for the long list below.
    // Padding leaves 940 of the 1000: two columns of 460 with one gap of 20, or three of 300 with
    // two gaps.
    for (const auto& [words, rows, columns] : {std::tuple{4, 2, 2}, {7, 3, 3}, {9, 3, 3}}) {
        SCOPED_TRACE(words);
        const GridLayout layout = layOut(words, 3);
        EXPECT_EQ(layout.count, rows);
        EXPECT_FLOAT_EQ(columns * layout.cellSize.x + (columns - 1) * kSpacing, kWidth - 2 * kPadding);
        EXPECT_EQ(layout.cellSize.y, 50);
    }

    std::vector<float> widths;
    for (const std::size_t longest : {3, 5, 7}) {
        const GridLayout layout = layOut(12, longest);
        EXPECT_EQ(layout.count, 3);
        widths.push_back(layout.cellSize.x);
    }
    EXPECT_GT(widths[1], widths[0]);
    EXPECT_FLOAT_EQ(widths[2] - widths[1], widths[1] - widths[0]) << "each letter more asks the same room";
}

TEST_F(WordsToFind, CentredRowsAreAsEvenAsTheOrderOfTheWordsAllows) {
    SceneObject& panel = World::Current().Root().AddChild("panel", {.sizeDelta = {600, 300}});
    panel.Add<WordListLayoutGroup>();
    // Filled greedily, the first row would take 200, 200 and 150 and leave 200 for the second. The
    // even split is 400 and 350, which keeps the order of the words.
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
    // The words are 600 wide in all, so half of them is 300. The first word reaches only 100, the
    // second brings the row to 400 and ends it, and the last two go below.
    for (const float width : {100, 300, 100, 100}) {
        panel.AddChild("word").Add<LayoutElement>(LayoutWish{.width = width, .height = 50});
    }
    Frames(1);

    const auto cornerOf = [&](std::size_t index) {
        const Rect word = panel.Child(index).Transform().WorldRect();
        const Rect whole = panel.Transform().WorldRect();
        return Vec2{word.min.x - whole.min.x, whole.max.y - word.max.y};
    };
    // Padding 5, a word of 100 and a gap of 10 give 115; one row down, 5 and 50 and 10 give 65.
    EXPECT_EQ(cornerOf(1), (Vec2{115, 5}));
    EXPECT_EQ(cornerOf(2), (Vec2{5, 65}));
    EXPECT_EQ(flow.PreferredSize(Axis::Horizontal), 430);
    EXPECT_EQ(flow.PreferredSize(Axis::Vertical), 120);
}

}  // namespace
}  // namespace quendale
