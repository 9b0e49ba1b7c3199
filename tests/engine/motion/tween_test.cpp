/*
 * Runs tweens on one image's object and checks its values at chosen moments of a world clock moved
 * by hand. All the tests share a completion counter, which tells a tween that ran to its end from
 * one that was replaced, stopped or lost with its object.
 */
#include "engine/motion/tween.h"

#include "engine/ui/image.h"
#include "support/world_test.h"

namespace quendale {
namespace {

class Tweening : public WorldTest {
protected:
    // The order matters: object is taken from image, and transform from object.
    Image& image = Spawn<Image>();
    SceneObject& object = image.Object();
    RectTransform& transform = object.Transform();
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweening, WaitsMovesAndEndsExactlyOnItsTargetEvenWhileInactive) {
    object.SetActive(false);
    const TweenHandle tween =
        Tween(object, Property::Rotation, 10, 0.1f,
              {.duration = 1, .delay = 0.5f, .ease = Ease::Linear, .onComplete = count});
    TweenColor(image, kBlack);
    Wait(0.5);
    // The delay has just ended, so the value is still the start. Half a second later it is midway
    // between 10 and 0.1, which is 5.05.
    EXPECT_NEAR(transform.Rotation(), 10, 0.001);
    Wait(0.5);
    EXPECT_NEAR(transform.Rotation(), 5.05, 0.001);
    EXPECT_TRUE(tween.Running());
    Wait(1);
    // Compared exactly, since a last step left to interpolation could miss 0.1f by a rounding
    // error.
    EXPECT_EQ(transform.Rotation(), 0.1f);
    EXPECT_EQ(image.GetColor(), kBlack);
    EXPECT_FALSE(tween.Running());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ReplacesOnlyTweensOfTheSameValue) {
    TweenPosition(object, {100, 100}, {.duration = 1, .onComplete = count});
    Tween(object, Property::ScaleY, 5, {.duration = 1, .onComplete = count});
    Tween(object, Property::Rotation, 90, {.duration = 1});
    // Shares only x with the position tween, yet replaces all of it, so y stays at 0. Scale does
    // the same to ScaleY. A replaced tween does not call its completion, hence the count of 0.
    Tween(object, Property::PositionX, -20);
    Tween(object, Property::Scale, 2);
    Wait(2);
    EXPECT_EQ(transform.AnchoredPosition(), (Vec2{-20, 0}));
    EXPECT_EQ(transform.Scale(), (Vec2{2, 2}));
    EXPECT_EQ(transform.Rotation(), 90);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, LoopsUntilItIsDoneOrStopped) {
    // Two plays with ping-pong are one way out and one back: 10 after the first second, 0 at the
    // end, and a single completion.
    Tween(object, Property::ShiftX, 10, {.duration = 1, .plays = 2, .pingPong = true, .onComplete = count});
    const TweenHandle spin = Tween(object, Property::Rotation, 360,
                                   {.duration = 1, .ease = Ease::Linear, .plays = TweenOptions::kForever});
    Wait(1);
    EXPECT_NEAR(transform.Shift().x, 10, 0.01);
    // 3.25 seconds at one turn a second leave the rotation a quarter into its fourth turn, at 90,
    // where stopping holds it.
    Wait(2.25);
    spin.Stop();
    Wait(0.5);
    EXPECT_EQ(transform.Shift().x, 0);
    EXPECT_NEAR(transform.Rotation(), 90, 0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ACompletionMayStartAnotherAndDestroyTheObject) {
    const TweenHandle slow = Tween(object, Property::Alpha, 0, {.duration = 5, .onComplete = count});
    const auto vanish = [this] {
        // Starts a tween of the very property whose tween is just completing, so the new one must
        // survive the clearing away of the old.
        Tween(object, Property::Scale, 0, {.onComplete = [this] { object.DestroyNow(); }});
    };
    Tween(object, Property::Scale, 2, {.duration = 0, .onComplete = vanish});
    Wait(1);
    EXPECT_EQ(Root().ChildCount(), 0u);
    EXPECT_FALSE(slow.Running());
    // Goes past the five seconds of the slow tween, whose completion must not run once the object
    // is gone.
    Wait(5);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace quendale
