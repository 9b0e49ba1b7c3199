/*
 * Plays an animator's states against a test world whose time moves only when a test lets it. The
 * fixture builds one panel with a closed and an open state; bools and triggers choose the
 * transitions, the panel's shift shows the pose, and heard records which events fired and in what
 * order. Further tests cover blends driven by a float, loops, and events that switch off or
 * destroy their own object.
 */
#include "engine/motion/animator.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// A panel that slides from 0 to 100 in a second while "Open" is set, and back.
class Animating : public WorldTest {
protected:
    // The object stays inactive until the states and transitions are complete, and "closed", added
    // first, is where it starts. The events are listed out of order on purpose: "near" at 0.9 must
    // still be heard before "end" at 1. When both "Instant" and "Open" hold, the instant
    // transition, added first, is the one taken.
    Animating() {
        object.SetActive(false);
        animator.AddState("closed", {.tracks = {Slide(100, 0)}});
        animator.AddState("open", {.tracks = {Slide(0, 100)},
                                   .events = {{1, [this] { heard.emplace_back("end"); }},
                                              {0.9f, [this] { heard.emplace_back("near"), onNear(); }}}});
        animator.AddTransition({.to = "open", .trigger = "Instant", .instant = true});
        animator.AddTransition({.to = "open", .when = "Open"});
        animator.AddTransition({.to = "closed", .when = "Open", .is = false, .fade = 0.2f});
        object.SetActive(true);
    }

    Track Slide(float from, float to) {
        // Linear over one second, so the shift can be read as time: 0.5 seconds into opening is
        // 50.
        return Change(object, Property::ShiftX, from, to, {.duration = 1, .ease = Ease::Linear});
    }
    float Shift() const { return object.Transform().Shift().x; }

    Animator& animator = Spawn<Animator>();
    // Declared after animator because its initialiser reads it.
    SceneObject& object = animator.Object();
    std::vector<std::string> heard;
    std::function<void()> onNear = [] {};
};

TEST_F(Animating, ABoolPlaysAClipWithItsEventsOnceAndThenRests) {
    animator.SetBool("Open", true);
    Wait(0.5);
    EXPECT_NEAR(Shift(), 50, 0.01);
    Wait(2);
    EXPECT_EQ(Shift(), 100);
    EXPECT_THAT(heard, ElementsAre("near", "end"));
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Animating, AnInterruptedClipFadesIntoTheNextWithoutItsEvents) {
    animator.SetBool("Open", true);
    Wait(0.2);
    animator.SetBool("Open", false);
    Frames();
    // The closing clip begins at 100, so without the fade the panel would jump there from 20.
    EXPECT_NEAR(Shift(), 20, 8);
    Wait(2);
    EXPECT_EQ(Shift(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Animating, ATriggerSetWhileInactiveIsUsedOnce) {
    object.SetActive(false);
    animator.SetBool("Open", true);
    animator.SetTrigger("Instant");
    Frames(3);
    object.SetActive(true);
    Frames();
    EXPECT_EQ(Shift(), 100);
    EXPECT_TRUE(heard.empty());

    // The trigger was used up by the first activation while the bool still holds, so this time the
    // ordinary clip plays and stands at 50 after half a second.
    object.SetActive(false);
    object.SetActive(true);
    Wait(0.5);
    EXPECT_NEAR(Shift(), 50, 0.01);
}

TEST_F(Animating, AFloatBlendsPosesAtOnce) {
    // Halfway between the keys at 0 and 2 gives half of 90, and a value past the last key stays at
    // 90. Both apply without a frame and on an inactive object.
    animator.AddBlend("Stars", {{object, Property::Rotation, {{0, 0}, {2, 90}}}});
    object.SetActive(false);
    animator.SetFloat("Stars", 1);
    EXPECT_EQ(object.Transform().Rotation(), 45);
    animator.SetFloat("Stars", 7);
    EXPECT_EQ(object.Transform().Rotation(), 90);
}

TEST_F(Animating, ALoopRaisesItsEventEachRoundAndAFinishedClipMovesOn) {
    auto& looping = Spawn<Animator>();
    int beats = 0;
    looping.AddState("idle");
    looping.AddState("intro", {.tracks = {Change(looping.Object(), Property::Scale, 0, 1, {.duration = 1})}});
    // With no tracks, the event at 0.5 sets the length of a round. The intro ends at 1, so beats
    // fall at 1.5, 2 and 2.5, and 2.8 seconds in all make three.
    looping.AddState("pulse", {.events = {{0.5f, [&] { ++beats; }}}, .loop = true});
    looping.AddTransition({.from = "idle", .to = "intro"});
    looping.AddTransition({.from = "intro", .to = "pulse", .afterEnd = true});
    Wait(0.9);
    EXPECT_EQ(looping.CurrentState(), "intro");
    Wait(1.9);
    EXPECT_EQ(beats, 3);
}

TEST_F(Animating, AnEventThatEndsItsObjectSilencesTheRestOfTheClip) {
    animator.SetBool("Open", true);
    const auto playThrough = [this](std::function<void()> action) {
        onNear = std::move(action);
        heard.clear();
        object.SetActive(true);
        Wait(0.8);
        // A single tick from 0.8 to 1.1 makes both events due in the same frame, so "end" has to
        // be dropped after "near" has already run.
        world->Tick(0.3);
        EXPECT_THAT(heard, ElementsAre("near"));
    };
    playThrough([this] { object.SetActive(false); });
    playThrough([this] {
        object.SetActive(false);
        object.SetActive(true);
    });
    // Comes last, because the object reference is dead afterwards.
    playThrough([this] { object.DestroyNow(); });
}

}  // namespace
}  // namespace quendale
