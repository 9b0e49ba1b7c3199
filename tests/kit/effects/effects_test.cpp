/*
 * Runs the small visual effects in a test world and checks the transforms, cell sizes and
 * callbacks they leave behind. The tests set a display size, a gyroscope or an animator first,
 * then let frames or seconds pass, since several effects do their work over time. Expected numbers
 * follow from the geometry of each set-up.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "kit/effects/animation_listener.h"
#include "kit/effects/animation_relays.h"
#include "kit/effects/dynamic_grid.h"
#include "kit/effects/easter_egg.h"
#include "kit/effects/gyro_ui_paralax.h"
#include "kit/effects/ui_ratio_adjustment.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using Effects = WorldTest;

TEST_F(Effects, TheRatioAdjustmentTakesTheModelOfTheNearestShape) {
    // Each model stands at a position that spells its own ratio, so the adjusted position tells
    // which model was taken.
    auto& adjustment = Build<UIRatioAdjustment>([&](UIRatioAdjustment& made) {
        made._4x3 = Root().AddChild("squat", {.position = {4, 3}});
        made._16x9 = Root().AddChild("usual", {.position = {16, 9}});
        made._18x9 = Root().AddChild("tall", {.position = {18, 9}});
    });
    EXPECT_EQ(adjustment.Transform().AnchoredPosition(), (Vec2{16, 9}));

    // The shape is height divided by width. 2340 / 1080 = 2.17 is nearest to 18:9, 2048 / 1536 =
    // 1.33 is 4:3, and 1920 / 1200 = 1.6 lies nearer to 1.78 than to 1.33. The landscape display
    // gives 0.56, below every model, and so gets the lowest, 4:3.
    const std::vector<std::pair<Vec2, Vec2>> cases = {
        {{1080, 2340}, {18, 9}}, {{1536, 2048}, {4, 3}}, {{1200, 1920}, {16, 9}}, {{1920, 1080}, {4, 3}}};
    for (const auto& [display, model] : cases) {
        world->SetDisplay(display);
        adjustment.ForceUpdate();
        EXPECT_EQ(adjustment.Transform().AnchoredPosition(), model) << display.x << 'x' << display.y;
    }
}

TEST_F(Effects, TheDynamicGridFitsItsCellsWheneverItIsResized) {
    auto& grid = Spawn<GridLayoutGroup>(GridLayout{.spacing = {15, 10}});
    auto& fitter = grid.Object().Add<DynamicGrid>();
    fitter.col = 3;
    fitter.row = 2;

    // The resize alone triggers the fit. Three columns have two gaps of 15, so a cell may be (330
    // - 30) / 3 = 100 wide; two rows have one gap of 10, so it may be (300 - 10) / 2 = 145 high. A
    // square cell takes the smaller of the two.
    grid.Transform().SetSizeDelta({330, 300});
    EXPECT_EQ(grid.Layout().cellSize, (Vec2{100, 100}));
    fitter.square = false;
    // No resize follows the change of square, so the fit is requested directly.
    fitter.AdjustCellSize();
    EXPECT_EQ(grid.Layout().cellSize, (Vec2{100, 145}));
}

TEST_F(Effects, TheSpaceshipCrossesTheDisplayNoseFirstAndLeavesNothing) {
    world->SetDisplay({600, 800});
    SceneObject& canvas = Spawn<Canvas>().Object();
    const Ref<SceneObject> ship = canvas.AddChild("spaceship");
    canvas.Add<EasterEgg>().spaceship = ship;

    Frames();
    // The flight begins 200 units outside the corner at the origin and passes the middle of the
    // display, (300, 400), after two seconds.
    EXPECT_LT((ship->Transform().WorldPosition() - Vec2{-200, -200}).Length(), 0.1f);
    Wait(2);
    EXPECT_LT((ship->Transform().WorldPosition() - Vec2{300, 400}).Length(), 1);
    // The angle comes from the sides of the display: atan(600 / 800) is 36.9 degrees, negative for
    // a lean to the right.
    EXPECT_NEAR(ship->Transform().Rotation(), -36.9, 1);
    Wait(2.1);
    // A little over four seconds in, the canvas has gone from the root together with the ship.
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(Effects, TheParallaxFollowsGravityOrGoesAwayWithoutAGyroscope) {
    struct Tilted : Gyroscope {
        void SetEnabled(bool on) override { enabled = on; }
        bool IsEnabled() const override { return enabled; }
        // Gravity of 0.5 along x and -0.87 along z is that of a device tilted by 30 degrees.
        Gravity Read() const override { return {0.5f, 0, -0.87f}; }
        bool enabled = false;
    };
    const Ref<GyroUIParalax> unsupported = Spawn<GyroUIParalax>();
    Frames();
    // The component was spawned before any gyroscope was provided and has destroyed itself, which
    // empties the Ref.
    EXPECT_FALSE(unsupported);

    Provide<Gyroscope>(std::make_shared<Tilted>());
    SceneObject& cloud = Root().AddChild("cloud", {.position = {10, 20}});
    Spawn<GyroUIParalax>().elements = {{.element = cloud, .deltaTranslation = 40, .deltaRotation = 120}};
    Frames(3);
    // The shift is 40 * 0.5 = 20 along x, from 10 to 30; y stays because gravity has no y part.
    // The turn is 120 * 0.5 = 60 degrees and shows as a width of cos 60 = 0.5.
    EXPECT_EQ(cloud.Transform().AnchoredPosition(), (Vec2{30, 20}));
    EXPECT_NEAR(cloud.Transform().Scale().x, 0.5, 0.001);
}

TEST_F(Effects, RelaysCarryATriggerToTheEndOfItsClipAndIgnoreUnknownNumbers) {
    auto& listener = Spawn<AnimationListener>();
    auto& animator = listener.Object().Add<Animator>();
    animator.AddState("idle");
    animator.AddState("wave", {.events = {{0.5f, [&] { listener.OnAnimationEnded_callback(); }}}});
    animator.AddTransition({.to = "wave", .trigger = "Wave"});
    int ends = 0;
    listener.OnAnimationEnded.Subscribe(listener, [&] { ++ends; });

    auto& helper = Spawn<BFAnimationTriggerHelper>();
    helper._Triggers = {{animator, "Wave"}};
    auto& relay = Spawn<BFAnimationEventListener>();
    // Entry 0 exists but holds no action, so it has to be ignored just like the numbers outside
    // the list, -1 and 2.
    relay.Actions = {nullptr, [&] { helper.TriggerAnimation(0); }};

    for (const int unknown : {-1, 0, 2}) relay.ExecuteAction(unknown);
    for (const int unknown : {-1, 1}) helper.TriggerAnimation(unknown);
    // Gives a clip that was started by mistake the time to reach its event; without the wait the
    // zero would prove nothing.
    Wait(1);
    EXPECT_EQ(ends, 0);

    // Action 1 calls the helper, whose trigger 0 moves the animator to "wave"; the event at 0.5 in
    // that clip then calls the listener, which tells its subscriber.
    relay.ExecuteAction(1);
    Wait(1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace quendale
