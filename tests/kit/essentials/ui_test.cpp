/*
 * Checks UI animations and layouts that fit the safe area, by setting up scene objects, moving
 * time or changing the display, and reading back transforms and colours. The animation tests share
 * one element per test and advance in quarter seconds, so positions can be compared exactly. The
 * fitting tests compare world rectangles, where the canvas scale has already been applied.
 */
#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "kit/essentials/extension_method.h"
#include "kit/essentials/safe_area_fitter.h"
#include "kit/essentials/ui_animation.h"
#include "support/world_test.h"

namespace quendale {
namespace {

class Tweening : public WorldTest {
protected:
    // A step that floats hold exactly.
    void Quarters(int count) {
        for (int i = 0; i < count; ++i) world->Tick(0.25);
    }
    float X() const { return element.Transform().AnchoredPosition().x; }

    SceneObject& element = Root().AddChild("element");
};

TEST_F(Tweening, EasesToTheEndReportsOnceAndRemovesItself) {
    using enum UIAnimation::Style;
    // Halfway through, the cubic ease in gives 0.5 cubed, or 12.5 of 100, and the ease out gives
    // the mirror of it, 87.5. The custom style reads 1.5 from its curve and so goes past the end
    // value to 150 before it comes back.
    for (const auto& [style, halfway] :
         {std::pair{Linear, 50.0f}, {EaseIn, 12.5f}, {EaseOut, 87.5f}, {Custom, 150.0f}}) {
        int finished = 0;
        UIAnimation& animation = UIAnimation::PositionX(element, 0, 100, 1);
        animation.style = style;
        animation.animationCurve = {{0, 0}, {0.5f, 1.5f}, {1, 1}};
        animation.OnAnimationFinished = [&](SceneObject&) { ++finished; };
        animation.Play();

        Quarters(2);
        EXPECT_FLOAT_EQ(X(), halfway);
        // Four more quarters run half a second beyond the end, so a second finish report would
        // show up in the count.
        Quarters(4);
        EXPECT_EQ(X(), 100);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(element.Get<UIAnimation>(), nullptr);
    }
}

TEST_F(Tweening, ReusesItsComponentAndReversesBetweenTheFirstRunsEnds) {
    element.Transform().SetAnchoredPosition({20, 0});
    UIAnimation& animation = UIAnimation::PositionX(element, 5, 5, 5);
    // The overload without a start value returns the component already there and replaces its
    // settings. The movement then starts from the element's current 20, not from the 5 of the
    // first call.
    EXPECT_EQ(&UIAnimation::PositionX(element, 100, 1), &animation);
    animation.loopType = UIAnimation::LoopType::Reverse;
    animation.Play();

    // Each step is half of a one second run between 20 and 100: up through 60 to 100, back through
    // 60 to 20, and up again. The ends stay those of the first run, although later runs begin
    // elsewhere.
    for (const float expected : {60, 100, 60, 20, 60}) {
        Quarters(2);
        EXPECT_EQ(X(), expected);
    }
}

TEST_F(Tweening, StoppedDuringItsDelayItNeverBegins) {
    UIAnimation& animation = UIAnimation::PositionX(element, 10, 100, 0);
    animation.id = "slide";
    animation.startDelay = 1;
    // This puts the element at the start value of 10 while the delay is still running.
    animation.startOnFirstFrame = true;
    animation.duration = 0.25f;
    animation.Play();
    UIAnimation::StopAllById(element, "slide");
    Quarters(8);
    EXPECT_EQ(X(), 10);

    // Playing by id restarts the whole delay. After 0.75 seconds nothing has moved, and after 1.5
    // the delay of 1 and the run of 0.25 are both over.
    UIAnimation::PlayAllById(element, "slide");
    Quarters(3);
    EXPECT_EQ(X(), 10);
    Quarters(3);
    EXPECT_EQ(X(), 100);
}

TEST_F(Tweening, BorrowsACanvasGroupButCannotBorrowAGraphic) {
    // Playing adds a CanvasGroup that lets the pointer through, and the end of the animation takes
    // it away again. A test that looked for the group only after a frame would miss it.
    UIAnimation::Alpha(element, 0, 1, 0).Play();
    EXPECT_FALSE(element.Require<CanvasGroup>().blocksPointer);
    Frames();
    EXPECT_EQ(element.Get<CanvasGroup>(), nullptr);

    // The element has no graphic to tint, and none is added for it: Play logs the problem and
    // leaves the animation stopped.
    UIAnimation& tint = UIAnimation::Color(element, kBlack, 1);
    tint.Play();
    EXPECT_FALSE(tint.IsPlaying());
    EXPECT_TRUE(log.Has("Color cannot play on element"));
}

TEST_F(Tweening, SwapsATextWhileItIsInvisibleEvenWhenInterrupted) {
    auto& label = element.Add<Label>("old");
    UIAnimation::SwapText(label, "dropped", 1);
    Quarters(1);
    // The second swap arrives a quarter second into the first, while the old text is still fading.
    // It takes half its second to fade out and half to fade in, and must end at full white, not at
    // the weaker alpha it started from.
    UIAnimation::SwapText(label, "new", 1);
    Quarters(2);
    EXPECT_EQ(label.Text(), "new");
    EXPECT_EQ(label.GetColor().a, 0);
    Quarters(2);
    EXPECT_EQ(label.GetColor(), kWhite);
}

TEST_F(Tweening, AnInterruptedSwingLeavesTheObjectAsItWas) {
    auto& component = element.Add<UIComponentBase>();
    component.Twist();
    Frames(3);
    EXPECT_NE(element.Transform().Rotation(), 0);
    // The second swing starts while the object is already turned. If it took that angle as the
    // resting one, switching the object off would leave it tilted.
    component.Twist();
    Frames(3);
    element.SetActive(false);
    EXPECT_EQ(element.Transform().Rotation(), 0);
}

using Fitting = WorldTest;

TEST_F(Fitting, EachEdgeClearsItsOwnInsetAndFollowsTheDisplayAndTheBanner) {
    SceneObject& canvas = Spawn<Canvas>().Object();
    const auto& plain = canvas.AddChild("plain", place::Fill(Insets::Sides(20))).Add<SafeAreaFitter>();
    const auto& aware = canvas.AddChild("aware", place::Fill()).Add<SafeAreaAndBannerFitter>();
    const auto& panel = canvas.AddChild("panel", place::Fill()).Add<SafeAreaPanel>();

    // The top inset of 60 puts the upper edge at 900 and the bottom one puts the lower edge at 30.
    // Of the three, only the panel also clears the 135 on the left. The side insets of 20 come out
    // as 10 because the canvas is scaled by half here, and the banner lifts the aware fitter by 25
    // more, to 55.
    world->SetDisplay({540, 960}, {.left = 135, .top = 60, .bottom = 30});
    SafeAreaAndBannerFitter::SetBannerShowing(true);
    EXPECT_EQ(plain.Transform().WorldRect(), (Rect{{10, 30}, {530, 900}}));
    EXPECT_EQ(aware.Transform().WorldRect(), (Rect{{0, 55}, {540, 900}}));
    EXPECT_NEAR(panel.Transform().WorldRect().min.x, 135, 0.01);
    EXPECT_NEAR(panel.Transform().WorldRect().max.y, 900, 0.01);

    SafeAreaAndBannerFitter::SetBannerShowing(false);
    EXPECT_EQ(aware.Transform().WorldRect().min.y, 30);
}

TEST_F(Fitting, RectanglesAreComparedAndCarriedOverInWorldSpace) {
    RectTransform& a = Root().AddChild("a", place::Centred({100, 100})).Transform();
    SceneObject& b = Root().AddChild("b", {.pivot = {0, 0}, .position = {100, 0}, .sizeDelta = {100, 100}});
    EXPECT_FALSE(ExtensionMethod::Overlaps(a, b.Transform()));
    // Scaling changes neither the position nor the size delta, so the overlap appears only if the
    // comparison takes the scale into account.
    b.Transform().SetScale(2);
    EXPECT_TRUE(ExtensionMethod::Overlaps(a, b.Transform()));

    const Vec2 position = UIUtils::SwitchToRectTransform(a, b.Transform());
    // The result is a position inside the second rectangle, which is scaled and has its pivot in a
    // corner. A child placed there must land exactly on the first one.
    EXPECT_EQ(b.AddChild("marker", {.position = position}).Transform().WorldPosition(), a.WorldPosition());

    // A negative size turns the rectangle inside out, with its minimum beyond its maximum; the
    // flag lets such a rectangle count as well.
    a.SetSizeDelta({-100, -100});
    EXPECT_TRUE(ExtensionMethod::Overlaps(a, b.Transform(), /*allowInverse=*/true));
}

}  // namespace
}  // namespace quendale
