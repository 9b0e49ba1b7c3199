#include <gmock/gmock.h>

#include "support/world_test.h"

namespace quendale {
namespace {

class Routines : public WorldTest {
protected:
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

TEST_F(Routines, ALongFrameAdvancesRealTimeInFullAndGameTimeOnlyALittle) {
    const UtcTime before = UtcNow();
    owner.StartRoutine(Ask(false));
    world->Tick(60);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Time().real, 60);
    EXPECT_EQ(UtcNow() - before, std::chrono::minutes(1));
}

}  // namespace
}  // namespace quendale
