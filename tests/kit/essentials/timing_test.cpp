/*
 * Checks work that is put off and clocks that can be paused, by moving the fixture's world forward
 * by hand with Frames, Wait and Tick. Two small coroutines serve as subjects, one that answers or
 * throws after a delay and one that reports once per frame. Strings collect the names of the calls
 * that ran, so one comparison covers both which calls came and in which order.
 */
#include <thread>

#include "kit/essentials/component_ext.h"
#include "kit/essentials/main_thread_dispatcher.h"
#include "kit/essentials/thread_helper.h"
#include "kit/essentials/time_utils.h"
#include "kit/essentials/timer.h"
#include "support/world_test.h"

namespace quendale {
namespace {

// The sign of the answer picks the outcome: a negative one throws after the delay, so a single
// coroutine serves for both success and failure.
Task<int> AnswerAfter(double seconds, int answer) {
    co_await Seconds(seconds);
    if (answer < 0) throw std::range_error("no answer");
    co_return answer;
}

// It never returns by itself. The first report comes before the first wait, so a count of 1 is
// there as soon as the routine starts.
Routine CountUp(std::function<void(int)> report) {
    for (int count = 1;; ++count) {
        report(count);
        co_await NextFrame();
    }
}

using DelayedCalls = WorldTest;

TEST_F(DelayedCalls, RunAtTheEndOfTheFrameOrAfterTheirDelayUnlessCancelled) {
    auto& owner = Spawn<Component>();
    std::string calls;
    // The calls are requested from inside a posted action, which shows that a delay of 0 still
    // waits until that action is done: "asked" is written before "now".
    world->Post(owner, [&] {
        ComponentExt::DelayedInvoke(
            owner, [&] { calls += "now "; }, 0);
        ComponentExt::DelayedInvoke(
            owner, [&] { calls += "soon "; }, 1);
        ComponentExt::DelayedInvoke(
            owner, [&] { calls += "late "; }, 2);
        ComponentExt::DelayedInvoke(owner, nullptr, -1);
        calls += "asked ";
    });
    Frames();
    EXPECT_EQ(calls, "asked now ");

    // At 1.5 seconds "soon" has run and "late" is still pending. Disabling the owner cancels it
    // for good: enabling the owner again and waiting to 2.5 seconds, past the 2 it was due at,
    // does not bring it back.
    Wait(1.5);
    owner.SetEnabled(false);
    owner.SetEnabled(true);
    Wait(1);
    EXPECT_EQ(calls, "asked now soon ");
}

TEST_F(DelayedCalls, AResultHoldsTheValueTheErrorOrTheDefault) {
    auto& owner = Spawn<Component>();
    const auto answered = ComponentExt::StartRoutine(owner, AnswerAfter(1, 42));
    const auto failed = ComponentExt::StartRoutine(owner, AnswerAfter(1, -1));
    const auto stopped = ComponentExt::StartRoutine(owner, AnswerAfter(1, 7));
    ComponentExt::StartRoutine(owner, AnswerAfter(1, 1));
    stopped.routine.Stop();
    EXPECT_TRUE(answered.routine.Running());

    Wait(1.1);
    EXPECT_FALSE(answered.routine.Running() || failed.routine.Running());
    EXPECT_EQ(answered.Value(), 42);
    EXPECT_EQ(stopped.Value(), 0);
    EXPECT_THROW(failed.Value(), std::range_error);
    // The error is logged once although Value() throws it again to the caller.
    EXPECT_EQ(log.TakeExceptions().size(), 1u);

    const RoutineWithData<int> counter(owner, CountUp);
    Frames(2);
    // One report at the start and one in each of two frames make 3.
    EXPECT_EQ(counter.Result(), 3);
}

TEST_F(DelayedCalls, QueuedOnesWaitForTheMainThreadsFrame) {
    std::string calls;
    // The queue is fetched in the capture, on the test's own thread, and only the enqueueing
    // happens on the helper thread. The join ends that thread before the frame runs the action
    // that writes to the shared string.
    std::jthread([&, queue = ThreadHelper::Queue()] {
        queue->Enqueue([&] { ThreadHelper::RunOnMainThread([&] { calls += "helper "; }); });
    }).join();
    MainThreadDispatcher::executeInUpdate([&] { calls += "dispatcher "; });
    EXPECT_THROW(MainThreadDispatcher::executeInUpdate(nullptr), std::invalid_argument);
    Frames();
    EXPECT_EQ(calls, "helper ");

    // Actions handed over before SetUp are kept, not lost, and run in the first frame after it.
    MainThreadDispatcher::SetUp();
    Frames();
    EXPECT_EQ(calls, "helper dispatcher ");
}

using Clocks = WorldTest;

TEST_F(Clocks, CountRealTimeWithoutTheirPauses) {
    Timer timer;
    const auto leftAfter = [&](double seconds) {
        world->Tick(seconds);
        return timer.CheckTime();
    };
    EXPECT_EQ(leftAfter(100), 45);
    timer.Run();
    EXPECT_EQ(leftAfter(4), 41);
    // A second Run on a running timer does not start it over: 41 less 6 leaves 35.
    timer.Run();
    EXPECT_EQ(leftAfter(6), 35);
    timer.Pause();
    EXPECT_EQ(leftAfter(5), 35);
    timer.Run();
    // The 5 paused seconds are left out, and the count goes on below zero: 35 less 40 is -5.
    EXPECT_EQ(leftAfter(40), -5);

    timer.Restart();
    timer.Pause();
    EXPECT_EQ(leftAfter(2), 45);
    // The pause now counts from here, so the 2 seconds since the first one are charged, 45 less 2,
    // and the 9 that follow are not.
    timer.Pause();
    EXPECT_EQ(leftAfter(9), 43) << "a second pause forgets the first";
}

TEST_F(Clocks, AWatchThatNeverRanIsPausedAtZero) {
    world->Tick(100);
    StopWatch watch;
    watch.Pause();
    EXPECT_EQ(watch.CheckTime(), 0);
}

TEST_F(Clocks, ConvertUnixTimeAndKnowTheNextMidnight) {
    // Milliseconds are cut towards zero, so -1500 gives -1 and not -2. The next line is one day of
    // 86400 seconds plus one.
    EXPECT_EQ(EpochConverter::FromDateTime(EpochConverter::FromUnixTimeMS(-1500)), -1);
    EXPECT_EQ(EpochConverter::FromDateTime(*ParseIsoTime("1970-01-02T00:00:01")), 86401);
    world->Tick(0.5);
    // Half a second after the fixture's start, 14 hours less that half second remain, which puts
    // the start at ten in the morning.
    EXPECT_EQ(UtilsTime::TimeToTomorrowInSeconds(), 14 * 3600 - 0.5);
}

}  // namespace
}  // namespace quendale
