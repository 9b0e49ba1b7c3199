/*
 * Tests the popup shown after a solved puzzle: its texts for each mode, its ways out, the flight
 * of the earned coins and the comparison with other players. Finish fills in the common fields and
 * opens it through Open, whose answer and flights the tests then read. For the comparison a local
 * backend stands in for the server: its reply is prepared first, then LogGameInfo reports the
 * game, and the figures arrive some time later.
 */
#include <gmock/gmock.h>

#include "game/progress/statistics_manager.h"
#include "game/screens/finish/ui_finish_pop_up.h"
#include "over_the_title.h"
#include "support/loopback/loopback_backend.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FINISH_FROM;

class FinishPopup : public OverTheTitle {
protected:
    void Finish(UIFinishPopupData data) {
        // Comes before Open, which clears answer, so the cancel of the popup before does not leak
        // into the next check.
        Manager().ClosePopup({.canceled = true});
        data.timeReadable = "01:07";
        data.categoryID = "1";
        Open(POPUPS::FINISH, {data});
    }

    static UIFinishPopUp& Finished() {
        return dynamic_cast<UIFinishPopUp&>(*Manager().GetPopUpById(POPUPS::FINISH));
    }
};

TEST_F(FinishPopup, EachModeShowsItsOwnAndNothingOfTheOneBefore) {
    StartAtRest();
    // The order matters, as one popup shows all four: Try again has to vanish for the daily
    // challenge, and a secret message must not keep the category name.
    const std::vector<std::pair<UIFinishPopupData, std::string>> cases{
        {{.type = CLASSIC, .dificultyTag = "CATEGORY_HARD"},
         "Well done!|Animals|Hard|01:07|Play another|Try again|Back|Share"},
        {{.type = CAMPAIGN}, "Well done!|Animals|01:07|Next level|Try again|Back|Share"},
        {{.type = MESSAGE, .messageText = "Meet me"},
         "Secret revealed!|Secret message|Meet me|01:07|Reply|Try again|Back|Share"},
        {{.type = DAILY, .dificultyTag = "Tricky"},
         "Well done!|Daily challenge|Tricky|01:07|Next level|Back|Share"},
    };
    for (const auto& [data, texts] : cases) {
        Finish(data);
        Wait(0.5);
        EXPECT_EQ(Join(TextsOf("UIFinishPopUp"), "|"), texts);
    }
}

TEST_F(FinishPopup, EveryWayOutHasAWord) {
    StartAtRest();
    for (const std::string word : {"next", "retry", "cancel"}) {
        Finish({});
        Tap(word + "Button");
        EXPECT_EQ(answer, word);
    }
    Finish({});
    Wait(0.5);
    TapAt({20, 960});
    EXPECT_EQ(answer, "cancel");
}

TEST_F(FinishPopup, TheCoinsFlyAfterTheStarsOrWhenThePopupGoesAndOnlyOnce) {
    StartAtRest();
    Finish({.nStars = 2, .transactionID = Wallet().AddCoins(2)});
    // The stars come first: the coins are still waiting after 1.4 seconds and on their way by 1.7.
    Wait(1.4);
    EXPECT_EQ(Finished().startAnimator->GetFloat("Stars"), 2);
    EXPECT_THAT(flights, IsEmpty());
    Wait(0.3);
    EXPECT_THAT(flights, ElementsAre("+2 from starsParticles"));

    // Without stars the coins leave from the message within a second. The next two popups are left
    // before their stars are done, so their coins come from nowhere, and the waits of 3 seconds
    // give a second flight time to show up.
    Finish({.type = MESSAGE, .transactionID = Wallet().AddCoins(10)});
    Wait(1);
    Finish({.nStars = 1, .transactionID = Wallet().AddCoins(1)});
    Tap("cancelButton");
    Wait(3);
    Finish({.nStars = 3, .transactionID = Wallet().AddCoins(3)});
    Open(POPUPS::MESSAGE, {"Something else"});
    Wait(3);
    EXPECT_THAT(flights, ElementsAre("+2 from starsParticles", "+10 from messageContainer", "+1 from nowhere",
                                     "+3 from nowhere"));
}

TEST_F(FinishPopup, TheComparisonAppearsWhenItArrivesAndRoundsThePlace) {
    LoopbackBackend backend;
    settings["backend_url"] = backend.Url();
    StartAtRest();
    // 3 stays as it is, while 6 becomes 10 and 49 becomes 50. The congratulation needs a place
    // below 50, and 76 is too far down to be shown at all.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {3, {"Congratulations You are in the top 3%"}},
        {6, {"Congratulations You are in the top 10%"}},
        {49, {"Congratulations You are in the top 50%"}},
        {50, {"You are in the top 50%"}},
        {76, {}},
    };
    for (const auto& [percentile, texts] : cases) {
        // The place doubles as the board's name, so each case asks about a board whose figures are
        // not known yet.
        const std::string board = std::to_string(percentile);
        const Json reply{{"success", true}, {"stats", {{"pctl", percentile}, {"avg", 92'400}}}};
        backend.Answer(LoopbackBackend::kScorePath, {.body = reply.dump()});
        Finish({.boardID = board});
        StatisticsManager::Instance()->LogGameInfo(board, "1", 67'000, true, 0);
        WaitUntil([&] { return StatisticsManager::Instance()->GetServerStatistics(board).has_value(); }, 15);
        Wait(3.2);

        EXPECT_EQ(TextsOf("statisticsText"), texts);
        if (texts.empty()) continue;
        // The average of 92'400 milliseconds is 92.4 seconds, shown as 01:32.
        EXPECT_EQ(TextOf("meanTimeText"), "Average time 01:32");
        // A better place fills more of the bar: 3 gives 0.97.
        EXPECT_NEAR(Finished().statsFillImage->FillAmount(), (100 - percentile) / 100.0, 1e-4);
    }
}

// The comparison is shown the moment the figures of this popup's board come, and never those of another.
TEST_F(FinishPopup, TheComparisonOfItsOwnBoardShowsAsSoonAsItComes) {
    LoopbackBackend backend;
    settings["backend_url"] = backend.Url();
    StartAtRest();
    const auto known = [](const std::string& board) {
        return StatisticsManager::Instance()->GetServerStatistics(board).has_value();
    };
    // Hides the fixture's answer within this test. It has to be called before LogGameInfo, so that
    // the reply is ready for the request.
    const auto answer = [&](int percentile) {
        const Json reply{{"success", true}, {"stats", {{"pctl", percentile}, {"avg", 92'400}}}};
        backend.Answer(LoopbackBackend::kScorePath, {.body = reply.dump()});
    };
    Finish({.boardID = "mine"});

    answer(20);
    StatisticsManager::Instance()->LogGameInfo("other", "1", 67'000, true, 0);
    WaitUntil([&] { return known("other"); }, 15);
    Wait(1.5);
    EXPECT_FALSE(Finished().statsContainer->IsActive());

    answer(30);
    StatisticsManager::Instance()->LogGameInfo("mine", "1", 67'000, true, 0);
    WaitUntil([&] { return known("mine"); }, 15);
    // No wait in between: the popup must react as the figures arrive. The 30 below also proves
    // that the 20 of the other board was not used.
    EXPECT_TRUE(Finished().statsContainer->IsActive());
    EXPECT_EQ(Finished().statisticsText->Text(), "Congratulations You are in the top 30%");
}

}  // namespace
}  // namespace quendale
