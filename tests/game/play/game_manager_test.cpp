/*
 * Plays whole games through the manager and checks who hears of their end, what is shown next and
 * how much time counts. A game passes from generation through BOARD_ACTIVE and PLAYING to
 * FINISHED, and its clock starts about a second after PLAYING begins or a pause ends. The end goes
 * to the callback given at the start, which records it and answers with what should follow.
 * Several tests therefore check just before and just after an expected moment, which makes the
 * lengths of their waits part of the check.
 */
#include <functional>
#include <utility>

#include "game/navigation/screen_manager.h"
#include "kit/ads/screen_cover.h"
#include "play_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using GameFlow = PlayTest;
using GameTime = PlayTest;

TEST_F(GameFlow, FindsWordsInEitherDirectionOnceAndReportsTheWin) {
    Play();
    EXPECT_THAT(ReadBoard(Game()).openWords, ElementsAre("CAMEL", "LION", "OTTER", "SEA-COW", "ZEBRA"));
    // Reversed OTTER counts as the word itself, the second drag adds nothing, and ZEBR is only
    // part of a word, so the progress stands at 1 of 5.
    FindWord(Game(), "RETTO");
    FindWord(Game(), "OTTER");
    FindWord(Game(), "ZEBR");
    EXPECT_THAT(ReadBoard(Game()).foundWords, ElementsAre("OTTER"));
    EXPECT_EQ(TextOf("wordListProgressText"), "1 / 5");

    Wait(10);
    SolveBoard(Game());
    Wait(2);
    ASSERT_THAT(ends, SizeIs(1));
    EXPECT_TRUE(ends[0].success);
    EXPECT_EQ(ends[0].boardID, "TEST");
    // The report keeps the fraction that the label cuts: about 10.5 seconds shows as 00:10.
    EXPECT_NEAR(ends[0].time, 10.5, 0.2);
    EXPECT_EQ(TextOf("timerText"), "00:10");
    EXPECT_THAT(Journal({{"name", "GAME_WON"}, {"service", "firebase"}}), SizeIs(1));
}

TEST_F(GameFlow, AWordDraggedBeforeTheClockRunsCountsAndTheClockKeepsItsGrace) {
    const struct {
        const char* moment;
        Puzzle puzzle;
        bool resumed;
    } cases[] = {
        {"the first second of a timed game", {.mode = GAME_MODE::DAILY, .time = 20}, false},
        {"the second after a resume", {}, true},
        {"the second after a timed game resumes", {.mode = GAME_MODE::DAILY, .time = 20}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.moment);
        Begin(each.puzzle);
        if (each.resumed) {
            WaitForPlay(Game());
            Game().SetFocused(false);
            Wait(1);
            Game().SetFocused(true);
            Frames();
        } else {
            // WaitForPlay would be too late here, since the drag has to fall between the start of
            // PLAYING and the start of the clock.
            WaitUntil([] { return Manager().ActiveGameState() == State::PLAYING; });
        }
        // Kept for an exact comparison: finding a word must neither start the clock early nor add
        // to the time. After a resume this value need not be zero.
        const float played = Manager().GetPlayedTime();
        ASSERT_FALSE(Manager().IsTimeRunning());

        DragAlong(Game(), ReadBoard(Game()).Find("LION").value());
        EXPECT_THAT(ReadBoard(Game()).foundWords, ElementsAre("LION"));
        EXPECT_EQ(TextOf("wordListProgressText"), "1 / 5");
        EXPECT_FALSE(Manager().IsTimeRunning());
        EXPECT_EQ(Manager().GetPlayedTime(), played);
        Wait(1);
        EXPECT_TRUE(Manager().IsTimeRunning());
    }
}

TEST_F(GameFlow, OnlyWhoeverStartedTheLastGameHearsItsEnd) {
    GameWatcher other;
    const auto startOther = [&] {
        other.Start(Describe({}), GAME_MODE::DAILY, [](const GameEventArgs&) {
            ADD_FAILURE();
            return WhatFollows{};
        });
    };
    // Replaced while it runs, while it is generated, and by a double tap.
    startOther();
    WaitForPlay(Game());
    startOther();
    // This replaces a game that is still being generated, and the next call replaces this one in
    // turn. Only the last start may report, so the five found words give one end, in CLASSIC mode.
    Begin();
    Begin();
    SolveBoard(Game());
    EXPECT_THAT(ends, SizeIs(1));
    EXPECT_EQ(Manager().ActiveGameMode(), GAME_MODE::CLASSIC);
}

TEST_F(GameFlow, AGameCancelledWhileItIsGeneratedNeverOpens) {
    Begin();
    Manager().CancelGame();
    // Leaves time for the generation to finish, so that a late board would have the chance to
    // open.
    Wait(3);
    EXPECT_EQ(Screen(), "MAIN");
    EXPECT_FALSE(Manager().IsGameInProgress());
}

TEST_F(GameFlow, LeavesTheOldBoardWhenNoNewOneCanBeMade) {
    Play();
    // Without words no board can be generated. The running game is given up as well, and its
    // callback hears nothing, because it was neither won nor timed out.
    Begin({.words = {}});
    WaitForScreen("MAIN");
    EXPECT_FALSE(Manager().IsGameInProgress());
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(GameFlow, WhatFollowsAResultIsDroppedOnceAnotherGameHasBegun) {
    follows = FinishPopup{};
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "another game begun" : "left alone");
        Play();
        SolveBoard(Game());
        // Begins inside the 2.5 seconds before the finish popup is due, so the popup of the old
        // game must be dropped and not shown over the new one.
        if (interrupted) Begin();
        Wait(3);
        EXPECT_EQ(Popup() == "FINISH", !interrupted);
        ScreenManager::Instance().ClosePopup();
    }
}

// The solved board stays in view for a while before what follows, and a prize holds the finish popup back
// until it is closed.
TEST_F(GameFlow, WhatFollowsAGameComesAfterItsOwnDelay) {
    // The predicate holds a view and not a copy, so the text must outlive it; the string literals
    // passed below do.
    const auto shows = [](std::string_view popup) { return [popup] { return Popup() == popup; }; };
    const struct {
        const char* what;
        WhatFollows follows;
        double delay;
        std::function<bool()> shown;
    } cases[] = {
        {"the finish popup", FinishPopup{}, 2.5, shows("FINISH")},
        {"the time-out popup", TimeOutPopup{.retry = [] {}, .delay = 1}, 1, shows("MESSAGE_OPTIONS")},
        {"the time-out popup at once", TimeOutPopup{.retry = [] {}}, 0, shows("MESSAGE_OPTIONS")},
        {"the way back", GoBack{.delay = 2}, 2, [] { return Screen() != "GAME"; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        follows = each.follows;
        Play();
        SolveBoard(Game());
        if (each.delay > 0) {
            // Brackets the moment by a tenth of a second on either side: a delay of 2.5 is checked
            // at 2.4 and again at 2.6. With no delay there is nothing to check beforehand.
            Wait(each.delay - 0.1);
            EXPECT_FALSE(each.shown());
        }
        Wait(0.2);
        EXPECT_TRUE(each.shown());
        ScreenManager::Instance().ClosePopup();
    }

    follows = FinishPopup{.prize = PrizeOverlay{}};
    Play();
    SolveBoard(Game());
    Wait(1.9);
    EXPECT_FALSE(Sees("close1Button"));
    Wait(0.2);
    EXPECT_TRUE(Sees("close1Button"));
    // Goes well beyond the usual 2.5 seconds, which shows that the open prize holds the popup back
    // and not the ordinary delay.
    Wait(3);
    EXPECT_EQ(Popup(), "");
    Tap("close1Button");
    // The overlay takes 0.75 s to close, and the popup follows a quarter of a second after.
    Wait(0.9);
    EXPECT_EQ(Popup(), "");
    Wait(0.2);
    EXPECT_EQ(Popup(), "FINISH");
}

TEST_F(GameFlow, AWinWaitsForTheRatingPromptButIsNeverLostWithIt) {
    std::function<void()> closePrompt;
    Manager().rules.shouldShowAppRater = [] { return true; };
    // Keeps the callback instead of calling it, so the prompt counts as open until the test runs
    // closePrompt.
    Manager().rules.showAppRater = [&](std::function<void()> closed) { closePrompt = std::move(closed); };

    Play();
    SolveBoard(Game());
    Wait(5);
    EXPECT_THAT(ends, IsEmpty());
    closePrompt();
    EXPECT_THAT(ends, SizeIs(1));

    // A game that replaces this one announces the win, and waits behind the prompt.
    Play();
    SolveBoard(Game());
    Wait(2);
    Begin();
    Wait(3);
    EXPECT_THAT(ends, SizeIs(2));
    EXPECT_FALSE(Manager().IsTimeRunning());
    // Emptying the variable before the call lets the loop below tell by a null check whether a new
    // prompt has come. Closing this one must start the waiting game without announcing the win
    // again.
    std::exchange(closePrompt, nullptr)();
    WaitForPlay(Game());
    EXPECT_THAT(ends, SizeIs(2));

    // Left before the prompt shows, and while it shows: announced as a win, once. A prompt that has not shown
    // yet never comes.
    for (const bool promptShown : {false, true}) {
        ends.clear();
        Play();
        SolveBoard(Game());
        // After 2 seconds the prompt is up; after half a second it is still to come.
        Wait(promptShown ? 2 : 0.5);
        EXPECT_EQ(Manager().ActiveGameState(), State::FINISHED);
        EXPECT_FALSE(Manager().IsGameInProgress());
        Manager().CancelGame();
        ASSERT_THAT(ends, SizeIs(1));
        EXPECT_TRUE(ends[0].success);
        // Long enough for a prompt that was still pending to appear, so a null closePrompt
        // afterwards means that the cancel dropped it.
        Wait(2);
        ASSERT_EQ(closePrompt != nullptr, promptShown);
        if (promptShown) std::exchange(closePrompt, nullptr)();
        EXPECT_THAT(ends, SizeIs(1));
    }
}

TEST_F(GameTime, OnlyATimedModeWithALimitCountsDown) {
    const struct {
        GAME_MODE mode;
        float limit;
        bool campaignTimer;
        const char* shown;
    } cases[] = {
        {GAME_MODE::DAILY, 60, false, "00:57"},     {GAME_MODE::CAMPAIGN_BONUS, 60, false, "00:57"},
        {GAME_MODE::CAMPAIGN, 60, true, "00:57"},   {GAME_MODE::CAMPAIGN, 60, false, "00:02"},
        {GAME_MODE::CLASSIC, 60, true, "00:02"},    {GAME_MODE::DAILY, 0, true, "00:02"},
        {GAME_MODE::DAILY, 3728, true, "01:02:05"},
    };
    // After 2.5 seconds a countdown from 60 stands at 57.5 and shows 00:57, while a clock that
    // counts up shows 00:02. From 3728 it stands at 3725.5, which is 01:02:05. A limit of zero
    // counts up even in a timed mode.
    for (const auto& each : cases) {
        Manager().rules.campaignUsesTimer = [on = each.campaignTimer] { return on; };
        Play({.mode = each.mode, .time = each.limit});
        Wait(2.5);
        EXPECT_EQ(TextOf("timerText"), each.shown);
        EXPECT_FALSE(Node("timerText").overflow);
    }
}

TEST_F(GameTime, ATimeOutReportsTheWholeLimit) {
    Play({.mode = GAME_MODE::DAILY, .time = 5});
    Wait(4.8);
    EXPECT_THAT(ends, IsEmpty());
    Wait(0.2);
    ASSERT_THAT(ends, SizeIs(1));
    EXPECT_FALSE(ends[0].success);
    // The comparison is exact, so whatever the last frame adds beyond the limit must not reach the
    // report.
    EXPECT_EQ(ends[0].time, 5);
    EXPECT_EQ(TextOf("timerText"), "00:00");
}

TEST_F(GameTime, CountsExactlyTheTimePlayedHoweverPausesFall) {
    const auto pauseFor = [&](double seconds) {
        Game().SetFocused(false);
        Wait(seconds);
        Game().SetFocused(true);
    };
    Wait(30);
    Begin({.mode = GAME_MODE::DAILY, .time = 20});
    WaitUntil([] { return Manager().ActiveGameState() == State::PLAYING; });
    // In the first second, and within a second of the resume.
    pauseFor(25);
    Wait(0.5);
    pauseFor(25);
    EXPECT_EQ(Manager().OnWordSelected("LION"), "LION");
    // One second of grace and three of play. The half seconds around the pauses fall within the
    // grace, which each resume starts afresh, so with the two seconds below 3 + 2 = 5 are played
    // and 15 are left.
    Wait(1 + 3);
    pauseFor(25);
    Wait(0.5);
    pauseFor(25);
    Wait(1 + 2);
    EXPECT_NEAR(Manager().GetPlayedTime(), 5, 3 * kFrame);
    EXPECT_NEAR(Manager().GetTimeLeft(), 15, 3 * kFrame);
}

TEST_F(GameTime, StandsStillWhileAnythingCoversTheBoard) {
    auto& screens = ScreenManager::Instance();
    // Each entry puts one kind of cover over the game when called with true and takes it away with
    // false.
    const std::function<void(bool)> covers[] = {
        [&](bool on) { Game().SetFocused(!on); },
        [&](bool on) { Game().SetPaused(on); },
        [&](bool on) { ScreenCover::Set(ScreenCover::Cause::ConsentForm, on); },
        [&](bool on) { on ? screens.Show(POPUPS::MESSAGE) : screens.ClosePopup({.canceled = true}); },
        [&](bool on) { on ? screens.Show(SCREENS::COINS) : screens.Back(); },
    };
    for (const State from : {State::BOARD_ACTIVE, State::PLAYING}) {
        for (const auto& cover : covers) {
            SCOPED_TRACE(&cover - covers);
            Begin();
            WaitUntil([&] { return Manager().ActiveGameState() == from; });
            cover(true);
            Wait(3);
            EXPECT_EQ(Manager().GetPlayedTime(), 0);
            EXPECT_THAT(ReadBoard(Game()).cells, IsEmpty());
            cover(false);
            // The first second is the grace after the resume, which leaves one second of play.
            Wait(2);
            EXPECT_NEAR(Manager().GetPlayedTime(), 1, 2 * kFrame);
            EXPECT_THAT(ReadBoard(Game()).cells, SizeIs(64));
        }
    }
}

TEST_F(GameTime, ResumesOnlyWhenTheLastCoverGoes) {
    Begin();
    Game().SetPaused(true);
    Wait(3);
    ScreenManager::Instance().Show(POPUPS::MESSAGE);
    Game().SetPaused(false);
    Game().SetFocused(false);
    Game().SetFocused(true);
    // Even a direct request to resume must fail while the message popup is open. The pause and the
    // focus have been restored by now, so the popup is the last cover.
    Manager().ResumeGame();
    Wait(3);
    EXPECT_EQ(Manager().GetPlayedTime(), 0);
    Tap("UIMessagePopUp/*/button");
    WaitForPlay(Game());
}

TEST_F(GameTime, TicksOnceForEachThresholdItPasses) {
    GameClock clock;
    const auto ticks = [&] {
        // More than any wait here brings, so that a clock that never stops ticking fails the test.
        constexpr int kMostTicks = 100;
        // Each successful TakeTick uses up one tick, so a count covers only those that came due
        // since the last call.
        int count = 0;
        while (count < kMostTicks && clock.TakeTick()) ++count;
        return count;
    };
    clock.Reset(5);
    clock.Run();
    Frames();
    EXPECT_EQ(ticks(), 2);
    Wait(4);
    EXPECT_EQ(ticks(), 9);
    Wait(2);
    EXPECT_EQ(ticks(), 10);
}

}  // namespace
}  // namespace quendale
