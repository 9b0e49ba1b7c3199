/*
 * Drives one panel through its "Hidden" switch and its instant trigger, and records when each
 * movement reports. The listener's calls add words to one string, so the order and number of
 * reports can be compared at once. Time is stepped by hand, since the reports must come at the end
 * of a movement and not at its start.
 */
#include "game/navigation/hidden_animator.h"

#include "kit/effects/animation_listener.h"
#include "support/world_test.h"

namespace quendale {
namespace {

// A panel that fades in and slides out.
class HiddenAnimator : public WorldTest {
protected:
    HiddenAnimator() {
        Root().Instantiate({"panel", [this](SceneObject& object) {
                                panel = object;
                                animator = AddHiddenAnimator(
                                    object, {.entry = {Change(object, Property::Alpha, 0, 1)},
                                             .exit = {Change(object, Property::ShiftX, 0, 100)}});
                                // The end of the entry is reported by OnAnimationEnded, and the
                                // end of the exit by OnAnimationStarted.
                                object.Require<AnimationListener>().OnAnimationEnded.Subscribe(
                                    object, [this] { reports += "in "; });
                                object.Require<AnimationListener>().OnAnimationStarted.Subscribe(
                                    object, [this] { reports += "out "; });
                            }});
    }

    Ref<SceneObject> panel;
    Ref<Animator> animator;
    std::string reports;
};

TEST_F(HiddenAnimator, ReportsEachMovementAtItsEndAndUndoesTheExit) {
    // The entry is still running after 0.2 seconds and over after 0.4, so the waits fall once
    // inside a movement and once behind it.
    Wait(0.2);
    EXPECT_EQ(reports, "");
    Wait(0.2);
    animator->SetBool("Hidden", true);
    Wait(0.2);
    EXPECT_EQ(reports, "in ");
    Wait(0.2);
    EXPECT_TRUE(HasLeft(*animator));

    animator->SetBool("Hidden", false);
    Wait(0.4);
    EXPECT_EQ(reports, "in out in ");
    // The exit moved the panel by 100, and coming back must take that away again.
    EXPECT_EQ(GetProperty(*panel, Property::ShiftX), 0);
}

TEST_F(HiddenAnimator, WhatIsHiddenBeforeItsFirstFrameStillReportsAndIsNeverSeen) {
    animator->SetBool("Hidden", true);
    Frames();
    EXPECT_EQ(reports, "out ");
    // The entry never ran, so the panel stays at its starting value of 0.
    EXPECT_EQ(GetProperty(*panel, Property::Alpha), 0);
}

TEST_F(HiddenAnimator, TheTriggerJumpsToTheEndInSilence) {
    animator->SetTrigger("InstantON");
    Frames();
    EXPECT_EQ(GetProperty(*panel, Property::Alpha), 1);
    Wait(1);
    EXPECT_EQ(reports, "");
}

}  // namespace
}  // namespace quendale
