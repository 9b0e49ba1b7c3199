/*
 * Follows what happens between solving a board and reaching the finish popup: the rating panel, a
 * message arriving meanwhile, the backend's statistics, and the toast and trophy of a tenth win.
 * The fixture brings a player to the rating panel through stored and played wins, and the
 * parameterised suite runs each answer through the same checks. Effects outside the game, such as
 * opened pages and shared texts, are read from the journal. Settings, stored wins and solved
 * levels have to be in place before the game starts.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "game/app/controller.h"
#include "game/play/game_manager.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"
#include "support/game/past_games.h"
#include "support/loopback/loopback_backend.h"

namespace quendale {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class AfterAWin : public CampaignTest {
protected:
    void OpenTheFirstLevel() {
        Start();
        OpenMap();
        StartLevel(1);
    }

    // Five wins are on record, two of them from this session, when the next board is solved.
    void ReachTheRatingPanel() {
        StoreWins(dataFolder.Path(), {{.count = 3}});
        OpenTheFirstLevel();
        for (int win = 4; win <= 5; ++win) {
            Win();
            Tap("UIFinishPopUp/*/nextButton");
            WaitForPopup("");
        }
        SolveBoard(Game());
        WaitFor("_SendRateBtn");
        // Allows the finish popup time to appear, so that its absence below means it is being held
        // back and not merely late.
        Wait(4);
        ASSERT_EQ(Popup(), "") << "the result waits for the player's answer";
        ASSERT_FALSE(CanTap("homeButton"));
    }

    void Rate(int stars) {
        Tap("starButton" + std::to_string(stars));
        Tap("_SendRateBtn");
    }

    void ExpectTheFinishPopup() {
        WaitForPopup("FINISH");
        // The popup can be the current one before its button takes taps, so both are awaited.
        WaitUntil([this] { return CanTap("UIFinishPopUp/*/nextButton"); });
        EXPECT_FALSE(Controller::ShouldShowAppRater());
    }

    std::vector<std::string> RatingEvents() const {
        std::vector<std::string> actions;
        // An event without an action becomes an empty string, which makes the comparison fail
        // visibly instead of throwing.
        for (const auto& event : Events("APP_RATER")) actions.push_back(event["params"].value("action", ""));
        return actions;
    }
};

TEST_F(AfterAWin, AMessageThatArrivesBehindTheRatingPanelWaitsForIt) {
    ReachTheRatingPanel();
    Push(R"({"data": {"MESSAGE": "hello big world"}})");
    Wait(5);
    ASSERT_EQ(GameManager::Instance().ActiveGameMode(), GAME_MODE::MESSAGE);
    // The message's game is already the active one behind the panel, but its clock must not run
    // until the player can see the board.
    EXPECT_FALSE(GameManager::Instance().IsTimeRunning());
    Tap("AppRater/*/closeButton");
    SolveBoard(Game(), {"HELLO", "BIG", "WORLD"});
}

TEST_F(AfterAWin, TheFinishPopupComparesThePlayerWithTheBackendsFigures) {
    LoopbackBackend backend;
    // Set before the game launches, so that its requests go to the loopback backend from the
    // start.
    settings["backend_url"] = backend.Url();
    OpenTheFirstLevel();
    SolveBoard(Game());
    WaitFor("statisticsText", 15);
    EXPECT_THAT(TextOf("statisticsText"), HasSubstr("top 25%"));
    // The cut-off text accepts any mean time from 00:40 to 00:49.
    EXPECT_THAT(TextOf("meanTimeText"), HasSubstr("00:4"));
    EXPECT_THAT(backend.Requests(LoopbackBackend::kScorePath).back().body, HasSubstr("0_0"));

    // Read from the popup before sharing, so that the shared text is held to the time the player
    // was shown.
    const std::string time = TextOf("UIFinishPopUp/*/timeText");
    Tap("UIFinishPopUp/*/shareButton");
    Wait(1);
    EXPECT_THAT(Journal({{"service", "share"}}).at(0)["params"].value("text", ""), HasSubstr(time));
}

// Declared ahead because each needs the other: RatingAnswer points to member functions of the
// fixture, and the fixture takes RatingAnswer as its parameter.
class TheRatingPanel;

// One way to answer the rating panel, and what the answer leads to before the finish popup follows.
struct RatingAnswer {
    std::string name;
    void (TheRatingPanel::*give)();
    std::vector<std::string> events;
    // Of the one page that the answer opens, or nothing when it opens none.
    testing::Matcher<std::optional<std::string>> page;

    friend void PrintTo(const RatingAnswer& each, std::ostream* out) { *out << each.name; }
};

// The answers are public because the list of test parameters takes their addresses from outside
// the class.
class TheRatingPanel : public AfterAWin, public testing::WithParamInterface<RatingAnswer> {
public:
    void Close() { Tap("AppRater/*/closeButton"); }
    void GiveFiveStars() { Rate(5); }
    void GiveTwoStarsAndWrite() {
        Rate(2);
        Tap("_Feedback");
        Type("More words");
        Tap("sendFeedbackButton");
    }

protected:
    // Returns nothing when no page was opened, which is what the closed panel expects. More than
    // one page fails the test here, and the first is still returned for the caller's own check.
    std::optional<std::string> OpenedPage() const {
        const std::vector<nlohmann::json> opened = Journal({{"service", "url"}});
        if (opened.empty()) return std::nullopt;
        EXPECT_EQ(opened.size(), 1U);
        return opened.front()["name"].get<std::string>();
    }
};

TEST_P(TheRatingPanel, GivesWayToTheFinishPopupOnceAnswered) {
    settings["store_link"] = "https://example.com/store";
    ReachTheRatingPanel();
    (this->*GetParam().give)();
    ExpectTheFinishPopup();
    // The order counts: five stars report the opened store before the stars, while fewer stars are
    // reported before the feedback is sent.
    EXPECT_EQ(RatingEvents(), GetParam().events);
    EXPECT_THAT(OpenedPage(), GetParam().page);
    // Whichever answer was given, the permission is requested exactly once.
    EXPECT_EQ(Journal({{"call", "request_permission"}}).size(), 1U);
}

// The mail link carries the typed text percent-encoded, so the space in "More words" becomes %20.
// Each case's name ends up in the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, TheRatingPanel,
    testing::Values(RatingAnswer{"Closed", &TheRatingPanel::Close, {"CLOSED"}, testing::Eq(std::nullopt)},
                    RatingAnswer{"FiveStarsOpenTheStore",
                                 &TheRatingPanel::GiveFiveStars,
                                 {"STORE_OPEN", "STARS_GIVEN"},
                                 testing::Optional(std::string("https://example.com/store"))},
                    RatingAnswer{"FewerStarsAskForFeedback",
                                 &TheRatingPanel::GiveTwoStarsAndWrite,
                                 {"STARS_GIVEN", "FEEDBACK_SENT"},
                                 testing::Optional(testing::AllOf(StartsWith("mailto:"),
                                                                  EndsWith("&body=More%20words")))}),
    [](const testing::TestParamInfo<RatingAnswer>& info) { return info.param.name; });

// The tenth win brings the player's next level too, whose toast comes before the trophy's overlay.
TEST_F(AfterAWin, TheToastOfANewLevelLeavesTheTrophysContinueToOneTap) {
    GiveSolvedLevels(9);
    // The solved levels and the record of wins are prepared separately: the first makes level 10
    // the trophy's level, the second makes this win the tenth.
    StoreWins(dataFolder.Path(), {{.count = 9}});
    Start();
    OpenMap();
    StartLevel(10);
    SolveBoard(Game());
    WaitFor("trophyLevelText", 10);
    EXPECT_THAT(Toast(), HasSubstr("Level 2"));
    constexpr double kSettlingSeconds = 1;
    Wait(kSettlingSeconds);

    const Rect button = Node("close1Button").rect;
    EXPECT_FALSE(Node("UIMessagePanel/*/backgroundButton").rect.Overlaps(button));
    // Taps the point and not the name, so a toast lying over the button would take the tap. The
    // toast still being visible at the end shows that the tap went to the overlay.
    TapAt(button.Centre());
    WaitForPopup("FINISH");
    EXPECT_TRUE(Sees("UIMessagePanel/*/text"));
}

}  // namespace
}  // namespace quendale
