/*
 * Puts the screen manager through navigation, popups and overlays, and checks the way back, what
 * answers a tap and what is announced. Taps between the steps show whether input is blocked while
 * something moves, and waits separate the start of a change from its end. Single cases come first,
 * and a long random sequence at the end checks the same rules in combinations that nobody listed.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "navigation_fixture.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using enum SCREENS;

using Screens = NavigationTest;
using Popups = NavigationTest;

TEST_F(Screens, EachWayInLeavesItsWayBack) {
    ScreenManager& manager = Manager();
    const auto visit = [&](std::initializer_list<SCREENS> ids) {
        for (const SCREENS id : ids) manager.Show(id);
    };
    // Pairs a navigation with the screens that going back then visits, the main screen included.
    // Showing COINS twice in a row leaves one entry. Showing GAME again after COINS drops the
    // earlier GAME, so the way leads over COINS straight to CAMPAIGN. A deep link puts the message
    // screens beneath the game although nobody visited them.
    const std::vector<std::pair<std::function<void()>, std::vector<SCREENS>>> cases{
        {[&] {
             visit({CAMPAIGN, GAME, SETTINGS, COINS, COINS});
         },
         {SETTINGS, GAME, CAMPAIGN, MAIN}},
        {[&] {
             visit({CAMPAIGN, GAME, COINS, GAME});
         },
         {COINS, CAMPAIGN, MAIN}},
        {[&] {
             visit({CAMPAIGN, GAME}), manager.GoToClassic();
         },
         {MAIN}},
        {[&] { manager.GoToSecretMessageCreate(); }, {MESSAGE, MAIN}},
        {[&] { manager.PrepareForDeeplink(), visit({GAME}); }, {MESSAGE_RECEIVED, MESSAGE, MAIN}},
        {[&] {
             visit({MESSAGE, MESSAGE_RECEIVED, GAME}), manager.BackToCreateMessage();
         },
         {MESSAGE, MAIN}},
        {[&] { manager.BackToCreateMessage(); }, {MAIN}},
        {[&] {
             visit({CLASSIC, GAME}), manager.BackToMenu();
         },
         {MAIN}},
        {[&] {
             visit({CLASSIC, GAME}), manager.BackToMain(true);
         },
         {}},
    };
    // The cases share one manager. WayBack ends each on the main screen, so the next starts with
    // nothing left to go back to, and one more step back is merely logged.
    for (const auto& [navigate, way] : cases) {
        navigate();
        EXPECT_EQ(WayBack(), way);
        log.Clear();
        manager.Back();
        EXPECT_TRUE(log.Has("no screen on the back stack"));
    }
}

TEST_F(Screens, TheOldScreenStaysInSightButSilentUntilTheNewOneHasEntered) {
    Manager().Show(CAMPAIGN);
    EXPECT_EQ(Tap(), "");
    Wait(0.2);
    // Halfway through the fade both screens are active, yet the tap before reached neither of
    // them.
    EXPECT_THAT(ActiveScreens(), ElementsAre(MAIN, CAMPAIGN));
    Wait(0.2);
    EXPECT_THAT(ActiveScreens(), ElementsAre(CAMPAIGN));
    EXPECT_EQ(Tap(), "CAMPAIGN");
}

TEST_F(Screens, MenuWindowsChangePlacesOnceTheFrameHasClearedItsContent) {
    Manager().Show(SETTINGS);
    Wait(kSettleTime);
    Manager().Show(COINS);
    Frames(2);
    // The manager names the new window at once, while the old one stays in the frame until the
    // content has faded out.
    EXPECT_EQ(Manager().GetCurrentScreen(), COINS);
    EXPECT_THAT(ActiveScreens(), ElementsAre(SETTINGS));
    EXPECT_EQ(Tap(), "");

    Wait(0.5);
    EXPECT_THAT(ActiveScreens(), ElementsAre(COINS));
    EXPECT_EQ(Manager().menuContainer->sideText->LocalizedKey, "COINS");
}

TEST_F(Screens, ADoubleTapOnTheBackButtonGoesBackOnceAndReachesNothingBehind) {
    for (const SCREENS id : {CAMPAIGN, GAME, SETTINGS}) Manager().Show(id);
    Wait(kSettleTime);

    Tap(kCorner);
    // Three frames are far too few for the change to finish, so the second tap falls into it. It
    // must neither go back again nor reach the game's own button.
    Frames(3);
    EXPECT_EQ(Tap(kCorner), "");
    EXPECT_EQ(Manager().GetCurrentScreen(), GAME);
}

TEST_F(Screens, UnknownIdsFallBackToTheMainScreenOrAreLogged) {
    std::vector<SCREENS> announced;
    Manager().OnShowingScreen.Subscribe(Root(), [&](SCREENS id) { announced.push_back(id); });
    for (const SCREENS id : {MAIN, CAMPAIGN, DAILY}) Manager().Show(id);
    EXPECT_EQ(Manager().GetCurrentScreen(), MAIN);
    // MAIN is missing because it was already in front. DAILY is announced under the ID that was
    // asked for, although the main screen appears in its place.
    EXPECT_THAT(announced, ElementsAre(CAMPAIGN, DAILY));

    Manager().Show(POPUPS::LANGUAGE);
    EXPECT_TRUE(log.Has("Could not find popup with the given popupId: LANGUAGE"));
    EXPECT_FALSE(ContainerIsActive());
}

TEST_F(Screens, EveryCoverAndUncoverIsAnnouncedOnce) {
    std::vector<bool> heard;
    // Notes at each announcement whether the game is uncovered, so a repeated value would betray
    // an announcement without a change.
    ScreenManager::OnCoverChanged->Subscribe(Root(), [&] { heard.push_back(Manager().IsUncovered(GAME)); });
    Manager().Show(GAME);
    Manager().Show(POPUPS::FINISH, {},
                   [](bool, const PopupOutput&) { Manager().Show(POPUPS::REWARDED_COINS); });
    // Closing runs the callback, which opens the next popup at once, and the overlay then covers
    // the game before that popup closes. The game is never free in between, so nothing is
    // announced.
    Manager().ClosePopup();
    Manager().ShowOverlay(0, OVERLAY::DAILY_REWARD);
    Manager().ClosePopup();
    EXPECT_THAT(heard, ElementsAre(true, false));

    overlay->Close();
    Manager().Show(COINS);
    Manager().Back();
    EXPECT_THAT(heard, ElementsAre(true, false, true, false, true));
}

TEST_F(Popups, ABackgroundTapCancelsOnlyWhereThePopupAllowsIt) {
    std::vector<std::string> answers;
    Manager().Show(POPUPS::FINISH, {}, [&](bool cancelled, const PopupOutput& outData) {
        answers.push_back(fmt::format("{} {}", cancelled, ActionWord(outData)));
    });
    Wait(0.5);
    Manager().GetPopUpById(POPUPS::FINISH)->backgroundExit = false;
    // The corner lies beside the popup, so the tap meets the background, which here must not close
    // anything.
    Tap(kCorner);
    EXPECT_EQ(Tap(), "FINISH");

    Manager().GetPopUpById(POPUPS::FINISH)->backgroundExit = true;
    Tap(kCorner);
    // The popup is already closing, so this second tap must not give a second answer.
    Tap(kCorner);
    EXPECT_EQ(Tap(), "");
    EXPECT_THAT(answers, ElementsAre("true cancel"));
    Wait(0.5);
    EXPECT_EQ(Tap(), "MAIN");
}

TEST_F(Popups, AReplacedPopupNeverAnswersAndAnOpenOneKeepsItsCallback) {
    std::string answers;
    const auto noting = [&](char mark) {
        return [&answers, mark](bool, const PopupOutput&) { answers += mark; };
    };
    Manager().Show(POPUPS::FINISH, {}, noting('a'));
    // Replaces FINISH after one second. The callback 'a' is dropped without being called, since
    // its popup was not closed by an answer.
    Manager().ShowDelayed(POPUPS::REWARDED_COINS, {}, noting('b'), 1);
    Wait(0.9);
    EXPECT_EQ(Tap(), "FINISH");
    Wait(0.2);
    // The popup is already open, so neither this call nor the next, which brings no callback,
    // displaces 'b'.
    Manager().Show(POPUPS::REWARDED_COINS, {}, noting('c'));
    Manager().Show(POPUPS::REWARDED_COINS);
    EXPECT_EQ(Tap(), "REWARDED_COINS");

    Manager().ClosePopup();
    // Nothing is open any more, and 'b' must not be called twice.
    Manager().ClosePopup();
    EXPECT_EQ(answers, "b");
}

TEST_F(Popups, OpeningDropsADelayedOrRunningHide) {
    // With the delay the hide is still waiting after 0.1 seconds, and without it the fade is
    // already running. Either one, if not dropped, would take the new popup away with it.
    for (const bool delayHide : {true, false}) {
        Manager().Show(POPUPS::FINISH);
        Wait(0.5);
        Manager().ClosePopup({.delayHide = delayHide});
        Wait(0.1);
        Manager().Show(POPUPS::REWARDED_COINS);
        Wait(kSettleTime);
        EXPECT_EQ(Tap(), "REWARDED_COINS");
    }

    Manager().ClosePopup({.delayHide = true});
    // The delayed hide keeps the container for at least 0.9 seconds, and it is gone by 1.4.
    Wait(0.9);
    EXPECT_TRUE(ContainerIsActive());
    Wait(0.5);
    EXPECT_FALSE(ContainerIsActive());
}

TEST_F(Popups, LeavingAScreenDropsItsPopupButNotANoticeOfCoins) {
    // Leaving the screen must drop the popup without an answer, so any call of this callback fails
    // the test.
    Manager().Show(POPUPS::FINISH, {}, [](bool, const PopupOutput&) { ADD_FAILURE(); });
    Manager().GoToClassic();
    Wait(kSettleTime);
    EXPECT_EQ(Tap(), "CLASSIC");

    Manager().Show(POPUPS::REWARDED_COINS);
    Manager().GoToCampaign();
    Wait(kSettleTime);
    EXPECT_EQ(Tap(), "REWARDED_COINS");
}

TEST_F(Screens, NoSequenceOfCallsLeavesTheGameBlankDoubledOrLocked) {
    ScreenManager& manager = Manager();
    std::vector<std::function<void()>> calls{
        [&] { manager.Back(); },
        [&] { manager.BackToMenu(); },
        [&] { manager.BackToCreateMessage(); },
        [&] { manager.BackToMain(true); },
        [&] { manager.BackToMain(false); },
        [&] { manager.GoToSettings(); },
        [&] { manager.PrepareForDeeplink(), manager.Show(GAME); },
        [&] { manager.Show(POPUPS::REWARDED_COINS); },
        [&] { manager.Show(POPUPS::FINISH, {}, [&](bool, const PopupOutput&) { manager.Back(); }); },
        [&] { manager.ClosePopup({.delayHide = true}); },
        [&] { manager.ClosePopup(); },
        [&] { Tap(kCorner); },
    };
    // The ID is captured by value because the loop variable is gone by the time the call runs.
    for (const SCREENS id : {MAIN, CAMPAIGN, GAME, CLASSIC, COINS})
        calls.emplace_back([&, id] { manager.Show(id); });
    // A popup lies above the screens, so it counts as the front whenever one is open.
    const auto inFront = [&] {
        const std::optional<POPUPS> popup = manager.GetCurrentPopup();
        return std::string(popup ? EnumName(*popup) : EnumName(*manager.GetCurrentScreen()));
    };

    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    // Rounds are not reset and start from whatever the one before left behind.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        for (int call = 0; call < 5; ++call) {
            calls[random() % calls.size()]();
            // One call in three or so is followed by the next within the same frame, the others
            // after 0 to 23 frames, so calls also fall into running animations.
            if (random() % 3 != 0) Frames(static_cast<int>(random() % 24));
            // During a change silence is allowed, but an answer from anything other than the front
            // is not.
            ASSERT_THAT(Tap(), testing::AnyOf("", inFront()));
        }
        Wait(kSettleTime);
        // Once settled, silence is no longer accepted: the front must answer, one screen alone
        // must be active, and the container must be active exactly when a popup is open.
        ASSERT_EQ(Tap(), inFront());
        ASSERT_THAT(ActiveScreens(), ElementsAre(*manager.GetCurrentScreen()));
        ASSERT_EQ(ContainerIsActive(), manager.GetCurrentPopup().has_value());
    }
}

}  // namespace
}  // namespace quendale
