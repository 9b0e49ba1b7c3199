/*
 * Checks when the game may show an interstitial, ask for a rating or ask for push permission. Most
 * tests write a rule's answers as a string with one mark before the first win and one after each
 * further win, so the position of an "x" is the number of wins in that run. Restart begins a new
 * session but keeps the wins and the answers given so far, which is how the tests tell session
 * rules from lasting ones.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "game/app/controller.h"
#include "kit/rating/app_rater.h"
#include "support/game/game_test.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;

class ApplicationRules : public GameTest {
protected:
    // The rule's answer before the first of these wins and after each, as "x" for yes.
    static std::string AnswersOver(int wins, bool (*rule)()) {
        std::string answers(1, rule() ? 'x' : '.');
        for (int win = 0; win < wins; ++win) {
            RecordWins({});
            answers += rule() ? 'x' : '.';
        }
        return answers;
    }
};

TEST_F(ApplicationRules, AnInterstitialIsDueAtEverySecondWinOfASessionFromTheFifthEver) {
    Start();
    // The fifth win is an odd one in this session, so the first interstitial comes at the sixth.
    EXPECT_EQ(AnswersOver(8, Controller::ShouldShowInterstitial), "......x.x");
    Restart();
    // Eight wins are stored by now, so only the session's own count matters, and with none in it
    // nothing is due.
    EXPECT_EQ(AnswersOver(4, Controller::ShouldShowInterstitial), "..x.x");
}

TEST_F(ApplicationRules, AnIntervalOfZeroMeansNoInterstitials) {
    // Set before the start, so the game has the value from its first question on.
    SetRemoteValues({{"interstitial_delay", 0}});
    Start();
    EXPECT_EQ(AnswersOver(6, Controller::ShouldShowInterstitial), ".......");
}

TEST_F(ApplicationRules, ClosingTheRatingPanelPutsItOffForTenDays) {
    Start();
    EXPECT_EQ(AnswersOver(5, Controller::ShouldShowAppRater), ".....x");
    Controller::Instance().ShowAppRater({});
    AppRater::Instance()->OnCloseButtonClicked();

    Restart();
    EXPECT_EQ(AnswersOver(2, Controller::ShouldShowAppRater), "...");
    // Ten days are 240 hours, and the clock is put an hour to either side of that.
    Game().SetClock(startTime + 239h);
    EXPECT_FALSE(Controller::ShouldShowAppRater());
    Game().SetClock(startTime + 241h);
    EXPECT_TRUE(Controller::ShouldShowAppRater());

    Restart();
    EXPECT_EQ(AnswersOver(2, Controller::ShouldShowAppRater), "..x") << "never at the start of a session";
}

TEST_F(ApplicationRules, PushPermissionIsAskedForOnceAfterThreeWins) {
    // Each call gives the game another chance to ask before it counts, so an unchanged number
    // shows that it held back.
    const auto timesAsked = [this] {
        Controller::CheckForPushPermissions();
        return Journal({{"call", "request_permission"}}).size();
    };
    // Puts two wins into the data folder before the game starts and reads them, which leaves one
    // to go.
    StoreWins(dataFolder.Path(), {{.count = 2}});
    Start();
    EXPECT_EQ(timesAsked(), 0U);
    RecordWins({});
    EXPECT_EQ(timesAsked(), 1U);
    Restart();
    EXPECT_EQ(timesAsked(), 1U);
}

}  // namespace
}  // namespace quendale
