/*
 * Checks scrolling by finger, wheel and code, and which control wins a touch when several lie
 * under it. Scrolling builds a view 1000 high over 4000 of content, so offsets run from 0 at the
 * top to 3000. Normalised positions run the other way, with 0 at the bottom. A button, slider,
 * toggle or inner strip shares the finger with the view around it, and how far and which way the
 * finger moves decides who keeps it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// A view 1000 high on twenty buttons of 200 each.
class Scrolling : public CanvasTest {
protected:
    // The view and its content are members and already exist here, so this body only joins them
    // and fills the content.
    Scrolling() {
        view.content = content;
        content.Add<LineLayoutGroup>(Axis::Vertical);
        content.Add<ContentSizeFitter>(Axis::Vertical);
        for (int row = 0; row < 20; ++row) AddButton(Box(content, {}, {0, 200}), clicks);
        Frames();
    }

    ScrollView& view = Box(canvas, {0, 0}, {1000, 1000}).Add<ScrollView>();
    SceneObject& content = view.Object().AddChild("content", place::Top(0));
    int clicks = 0;
};

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsAndASlipStillClicks) {
    Drag({500, 100}, {500, 400});
    EXPECT_FALSE(content.Child(4).Require<Button>().IsPressed());
    // The finger rests before it lifts, so there is no speed left to coast on.
    Wait(0.2);
    Up({500, 400});
    Wait(1);
    EXPECT_NEAR(RectOf(content).max.y, 1300, 0.01);
    EXPECT_EQ(clicks, 0);

    // A slip of 15 up and 5 across is still a click and doesn't scroll.
    Fling({500, 200}, {505, 215});
    // The content now reaches up to 1300, so a button lies at this point, but above the view's
    // edge at 1000 it can't be tapped.
    Tap({500, 1100});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.Offset(), 300, 0.01);
}

TEST_F(Scrolling, AFlingCoastsToACompleteRestAndAPressStopsItWithoutClicking) {
    Fling({500, 100}, {500, 300});
    Wait(3);
    EXPECT_GT(view.Offset(), 700);
    const auto resting = world->PictureVersion();
    Frames(10);
    // At rest the view must not go on making tiny moves, which would each cost a new picture.
    EXPECT_EQ(world->PictureVersion(), resting);

    Fling({500, 100}, {500, 300});
    Frames(5);
    const double caught = view.Offset();
    // The press catches the moving list. It is spent on that and must not reach the button under
    // it.
    Tap({500, 500});
    Wait(1);
    EXPECT_EQ(view.Offset(), caught);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, BothEndsGiveAndSpringBack) {
    Drag({500, 900}, {500, 300});
    // The finger pulls 600 past the start, but the content gives way by less than 330.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-330)));
    // The pull depends on where the finger is and not on the path it took, so going back to the
    // start undoes it.
    Move({500, 900});
    EXPECT_NEAR(view.Offset(), 0, 0.01);
    Move({500, 300});
    Up({500, 300});
    Wait(1);
    EXPECT_EQ(view.Offset(), 0);

    // From 2000 the drag alone gives 2800. It takes the speed at release to get past 3000, from
    // where the view springs back.
    view.SetOffset(2000);
    Fling({500, 100}, {500, 900});
    Frames(6);
    EXPECT_GT(view.Offset(), 3000);
    Wait(1);
    EXPECT_EQ(view.Offset(), 3000);
    EXPECT_FALSE(view.IsMoving());
}

TEST_F(Scrolling, WheelNotchesAddUpSmoothlyAndStopAtTheEnds) {
    Input::Current().Wheel({500, 500}, 1);
    Frames();
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    Input::Current().Wheel({500, 500}, 2);
    Wait(1);
    // The second turn adds to the target of the first, which hasn't been reached yet: three
    // notches of 200 each.
    EXPECT_NEAR(view.Offset(), 600, 0.01);

    Input::Current().Wheel({500, 500}, -50);
    Wait(1);
    EXPECT_NEAR(view.Offset(), 0, 0.01);
    EXPECT_FALSE(view.IsMoving());
}

TEST_F(Scrolling, PositionsFollowContentThatChangesSize) {
    Box(content, {}, {0, 500});
    // The new child has had no frame yet, but the bottom has to be found with its height counted
    // in.
    view.SetNormalizedPosition(0);
    EXPECT_EQ(RectOf(content).min.y, 0);

    content.Child(0).Destroy();
    Frames();
    // A view that rests at the bottom stays there when the content gets shorter.
    EXPECT_EQ(RectOf(content).min.y, 0);

    view.SmoothScrollToNormalized(0.75f, 0.5f);
    Wait(0.25);
    EXPECT_NEAR(view.NormalizedPosition(), 0.375, 0.02);
    // Content grows to 5000 in mid-scroll. The target is kept as a share, so it ends at a quarter
    // from the top of the new range: 0.25 * 4000 = 1000.
    Box(content, {}, {0, 700});
    Wait(0.3);
    EXPECT_EQ(view.Offset(), 1000);

    view.Reveal(content.Child(15), 0.2f, 30);
    // Row 15 lies below the view, so it comes in at the bottom edge with the 30 asked for beneath
    // it. Row 2 lies above and comes in at the top.
    Wait(0.3);
    EXPECT_NEAR(RectOf(content.Child(15)).min.y, 30, 0.01);
    view.Reveal(content.Child(2));
    EXPECT_NEAR(RectOf(content.Child(2)).max.y, 1000, 0.01);
}

TEST_F(Scrolling, AStripInsideTakesOnlySidewaysDrags) {
    auto& strip = content.Child(2).AddChild("strip", place::Fill()).Add<ScrollView>(Axis::Horizontal);
    strip.content = strip.Object().AddChild("pictures", place::Left(3000));
    // Mostly sideways, so the strip takes it and the outer view ignores the drift of 20.
    Drag({800, 500}, {300, 520});
    EXPECT_NEAR(RectOf(*strip.content).min.x, -500, 0.01);
    EXPECT_EQ(view.Offset(), 0);
    Wait(0.2);
    Up({300, 520});
    Frames();

    Drag({500, 500}, {500, 800});
    // The strip stays at 500 of its 2000, while the upward drag passes through it to the outer
    // view.
    EXPECT_NEAR(strip.NormalizedPosition(), 0.25, 0.001);
    EXPECT_NEAR(view.Offset(), 300, 0.01);
}

TEST_F(Scrolling, ASliderTakesTapsAndSidewaysDragsButLetsTheListScroll) {
    auto& slider = content.Child(2).AddChild("slider", place::Fill(Insets::Sides(200))).Add<Slider>();
    slider.fill = slider.Object().AddChild("fill", place::Fill());
    slider.handle = slider.Object().AddChild("handle", place::Centred({40, 40}));
    slider.wholeNumbers = true;
    slider.SetRange(0, 3);
    std::vector<float> heard;
    slider.OnValueChanged.Subscribe(listener, [&](float value) { heard.push_back(value); });

    // The slider runs from 200 to 800, so a step of its range is 200 wide. A tap at 420 means 1.1,
    // which rounds to 1, at 400.
    Tap({420, 500});
    EXPECT_NEAR(RectOf(*slider.handle).Centre().x, 400, 0.01);
    // Passes 2 on its way and stops at 3, although the finger goes on beyond the end.
    Fling({420, 500}, {990, 600});
    // Rounds to 2 without a report, which puts the fill's edge at 600.
    slider.SetValueWithoutNotify(1.8f);
    EXPECT_NEAR(RectOf(*slider.fill).max.x, 600, 0.01);
    EXPECT_EQ(view.Offset(), 0);

    Fling({220, 500}, {225, 800});
    EXPECT_GT(view.Offset(), 0);
    // The value of 2 no longer fits and drops to 1, and that change is reported.
    slider.SetRange(0, 1);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 1));
}

TEST_F(Scrolling, AToggleFlipsOnATapAndNotOnADrag) {
    auto& toggle = content.Child(2).AddChild("toggle", place::Fill()).Add<Toggle>();
    toggle.checkmark = toggle.Object().AddChild("mark");
    std::vector<bool> heard;
    toggle.OnValueChanged.Subscribe(listener, [&](bool on) { heard.push_back(on); });
    Frames();
    EXPECT_FALSE(toggle.checkmark->IsActive());

    Tap({500, 500});
    EXPECT_TRUE(toggle.checkmark->IsActive());
    // Already on, so there is nothing to report. The next call does change the state, but
    // silently.
    toggle.SetOn(true);
    toggle.SetOnWithoutNotify(false);
    // A drag of 60 belongs to the view around it, so the toggle stays off.
    Fling({500, 500}, {500, 560});
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace quendale
