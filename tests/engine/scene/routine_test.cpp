/*
 * Checks when coroutines run by a component resume, how they end, and what the world reports as
 * its next due time. The fixture's coroutines leave their traces in steps and frames, which belong
 * to the fixture and so outlive a destroyed owner. Tests start them, advance frames, then read
 * those traces.
 */
#include <gmock/gmock.h>

#include "support/world_test.h"

namespace quendale {
namespace {

class Routines : public WorldTest {
protected:
    // Runs until stopped from outside. The first step happens inside StartRoutine, so n later
    // frames give n + 1 steps.
    Routine Count(std::function<void()> eachStep = [] {}) {
        for (;;) {
            ++steps;
            eachStep();
            co_await NextFrame();
        }
    }

    static Task<int> Answer(bool fail) {
        co_await Seconds(0.5);
        if (fail) throw std::runtime_error("no answer");
        co_return 42;
    }

    Routine Ask(bool fail) { steps = co_await Answer(fail); }

    static Routine Pause(double seconds) { co_await Seconds(seconds); }

    // Uses -1 for no timed wait, because 0 is a real answer meaning at once.
    double NextDue() const { return world->SecondsToNextDue().value_or(-1); }

    Routine NoteFrames(RoutineHandle other) {
        co_await EndOfFrame();
        frames.push_back(Time().frame);
        co_await EndOfFrame();
        frames.push_back(Time().frame);
        co_await Until([] { return true; });
        frames.push_back(Time().frame);
        co_await other;
        frames.push_back(Time().frame);
    }

    Component& owner = Spawn<Component>();
    int steps = 0;
    std::vector<std::uint64_t> frames;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    owner.StartRoutine(NoteFrames(owner.StartRoutine(Ask(false))));
    Wait(1);
    // A wait for the end of the frame moves on one frame each time, while a condition already true
    // costs none. Half a second at 60 frames a second ends in frame 30.
    EXPECT_THAT(frames, testing::ElementsAre(1, 2, 2, 30));
    EXPECT_EQ(steps, 42);
}

TEST_F(Routines, AnExceptionOfAnAwaitedTaskEndsOnlyThatRoutine) {
    const RoutineHandle failing = owner.StartRoutine(Ask(true));
    owner.StartRoutine(Count());
    Frames(40);
    EXPECT_FALSE(failing.Running());
    EXPECT_EQ(steps, 41);
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("routine: no answer"));
}

TEST_F(Routines, ARoutineMayEndItselfInAnyWayAndAtAnyStep) {
    const std::function<void(Component&)> endings[] = {
        [](Component& own) { own.StopAllRoutines(); },         [](Component& own) { own.SetEnabled(false); },
        [](Component& own) { own.Object().SetActive(false); }, [](Component& own) { own.DestroyNow(); },
        [](Component& own) { own.Object().DestroyNow(); },
    };
    for (const auto& end : endings) {
        // Step 1 ends the routine while StartRoutine is still on the stack, step 3 when a frame
        // resumes it.
        for (const int lastStep : {1, 3}) {
            steps = 0;
            Component& own = Spawn<Component>();
            own.StartRoutine(Count([&] {
                if (steps == lastStep) end(own);
            }));
            Frames(5);
            EXPECT_EQ(steps, lastStep);
        }
    }
}

// The host wakes for the earliest wait on the clock, and at once for a scene; a frame's wait keeps its beat.
TEST_F(Routines, TheWorldSaysWhenTheNextWaitOnTheClockEnds) {
    owner.StartRoutine(Count());
    EXPECT_EQ(NextDue(), -1);
    owner.StartRoutine(Pause(0.5));
    owner.StartRoutine(Ask(false));
    owner.StartRoutine(Pause(0.2));

    // Frames add up: after 6 the time is 0.1 and the 0.2 wait is next; after 18 it is 0.3 and the
    // 0.5 waits are next; after 48 none is left.
    for (const auto& [frames, due] : {std::pair{6, 0.1}, {12, 0.2}, {30, -1.0}}) {
        Frames(frames);
        EXPECT_NEAR(NextDue(), due, 1e-9) << Time().now;
    }
    world->AddScene([](SceneObject&) {});
    world->LoadScene(0);
    EXPECT_EQ(NextDue(), 0);
    Frames();
    EXPECT_EQ(NextDue(), -1);
}

TEST_F(Routines, ALongFrameAdvancesRealTimeInFullAndGameTimeOnlyALittle) {
    const UtcTime before = UtcNow();
    owner.StartRoutine(Ask(false));
    world->Tick(60);
    // The half-second wait runs on game time, which a single long tick moves by less than that,
    // while the real and UTC clocks take the whole minute.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Time().real, 60);
    EXPECT_EQ(UtcNow() - before, std::chrono::minutes(1));
}

}  // namespace
}  // namespace quendale
