/*
 * Checks the game screen as the player sees it: layout at several display sizes, when controls
 * react to taps, and what stays still during play. The tests read rectangles, text and tappable
 * states from the nodes on screen, and tap at real positions, so anything lying over a button
 * counts.
 */
#include "game/navigation/screen_manager.h"
#include "game/screens/style/metrics.h"
#include "kit/ads/ads_manager.h"
#include "play_test.h"

namespace quendale {
namespace {

using testing::SizeIs;

class PlayScreen : public PlayTest {
protected:
    // Replaces the start in PlayTest, so that a test can choose settings and display size first.
    // Each test has to call Start or Restart itself before it plays.
    void SetUp() override {}
};

TEST_F(PlayScreen, ShowsTheWholeBoardAndFourteenLongWordsClearOfTheBanner) {
    const Puzzle crowded{.words = {"WOODPECKER", "CHIMPANZEE", "SALAMANDER", "WILDEBEEST", "CROCODILE",
                                   "DRAGONFLY", "PORCUPINE", "BUTTERFLY", "JELLYFISH", "ARMADILLO",
                                   "KANGAROO", "FLAMINGO", "HEDGEHOG", "ELEPHANT"},
                         .side = 13};
    settings["fill_banner"] = true;
    for (const Vec2 display : {Vec2{1080, 1920}, {1080, 2340}, {1536, 2048}, {450, 800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.x, display.y));
        size = display;
        Restart();
        Play(crowded);
        WaitUntil([] { return AdsManager::GetBannerSize().y > 0; }, 30, "the banner");
        Wait(1);
        ASSERT_THAT(ReadBoard(Game()).cells, SizeIs(169));
        ASSERT_THAT(ReadBoard(Game()).openWords, SizeIs(14));

        // Of a button, the whole rectangle counts, and not the price inside it.
        std::vector<ViewNode> parts = Look().nodes;
        std::erase_if(parts, [](const ViewNode& node) {
            return !node.path.starts_with("Canvas/UIGameScreen") ||
                   node.path.find("/face/") != std::string::npos;
        });
        // The room left after the banner and a gap. The gap is given in canvas units and is scaled
        // to match the display.
        const Rect free{{}, {size.x, size.y - AdsManager::GetBannerSize().y - kGap * Canvas::ScaleFactor()}};
        for (const ViewNode& part : parts) {
            // A part equals its intersection with the free area only if it lies wholly inside.
            EXPECT_EQ(part.rect.Intersection(free), part.rect) << part.path;
            EXPECT_FALSE(part.overflow) << part.path;
            // The inset of 1 lets neighbours touch without counting as an overlap.
            const auto overlaps = [&](const ViewNode& other) {
                return other.rect.Overlaps(part.rect.Inset(Insets::All(1)));
            };
            // Each part overlaps itself, so a count of 1 means that it overlaps nothing else.
            EXPECT_EQ(std::ranges::count_if(parts, overlaps), 1) << part.path;
        }
        const ViewNode word = Node("wordUnselectedText");
        // Dividing the width on screen by the label's own width and the canvas scale leaves the
        // extra shrinking, so the check below is on the font size really shown.
        const float scale = word.rect.Width() / word.object->Transform().Size().x / Canvas::ScaleFactor();
        EXPECT_GE(scale * word.object->Require<Label>().Layout().size, 34);
    }
}

TEST_F(PlayScreen, ASmallBoardFillsTheCardLikeALargeOne) {
    Start();
    const auto widthOf = [&](int side) {
        Play({.words = {"LION"}, .side = side});
        const BoardOnScreen board = ReadBoard(Game());
        return board.cells.back().rect.max.x - board.cells.front().rect.min.x;
    };
    EXPECT_NEAR(widthOf(5), widthOf(13), 1);
}

TEST_F(PlayScreen, NothingButTheTimerMovesWhileThePlayerThinks) {
    Start();
    Play();
    FindNextWord(Game());
    Tap("letterHintButton");
    Wait(5);
    // The timer text changes once a second, which makes ten changes in ten seconds; one more would
    // mean that something else is still moving.
    EXPECT_EQ(Wait(10).changed, 10);
}

TEST_F(PlayScreen, StrayTapsAfterAWinAreSwallowedUntilTheFourthOrForThreeSeconds) {
    Start();
    Play();
    SolveBoard(Game());
    // The button is blocked before each of the four taps and free only after the last.
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_FALSE(CanTap("homeButton"));
        TapAt({540, 960});
    }
    EXPECT_TRUE(CanTap("homeButton"));

    Play();
    SolveBoard(Game());
    Wait(2.9);
    EXPECT_FALSE(CanTap("homeButton"));
    Wait(0.2);
    // A finished game has nothing to pause and nothing to lose.
    Tap("pauseButton");
    EXPECT_EQ(Popup(), "");
    Tap("homeButton");
    WaitForScreen("MAIN");
}

TEST_F(PlayScreen, AToastDuringPlayKeepsOffEveryButtonAndLeavesItsTapsToIt) {
    Start();
    Play();
    ScreenManager::Instance().ShowMessage("No video to watch just now.\nPlease try again later.");
    WaitFor("UIMessagePanel/*/text");
    Wait(1);
    std::vector<ViewNode> controls = FindAll("UIGameScreen/*");
    // Nodes without a tappable value are no controls. For the rest, the value tells whether a tap
    // would get through.
    std::erase_if(controls, [](const ViewNode& node) { return !node.tappable; });
    ASSERT_THAT(controls, SizeIs(7));
    for (const ViewNode& control : controls) EXPECT_TRUE(*control.tappable) << control.path;

    TapAt(Node("pauseButton").rect.Centre());
    EXPECT_EQ(Popup(), "GAME_PAUSE");
    EXPECT_TRUE(Sees("UIMessagePanel/*/text"));
}

TEST_F(PlayScreen, AGameThatBeginsDuringTheExitIsNotLeftInItsPlace) {
    Start();
    Play();
    Tap("homeButton");
    // The new game starts while the way back to the menu is still under way, and the wait lets
    // that exit run out.
    Play({.side = 9});
    Wait(1);
    EXPECT_EQ(Screen(), "GAME");
    SolveBoard(Game());
}

}  // namespace
}  // namespace quendale
