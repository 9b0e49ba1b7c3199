/*
 * Checks what lies under a point of the screen and when the recorded picture counts as changed.
 * The pointer tests build overlapping targets, clips, groups and canvases, then ask TargetAt
 * directly or tap and count clicks. The recording test compares successive frames of a
 * FrameRecorder. On the usual display a unit is a pixel, while the tests that call SetDisplay work
 * in pixels of a smaller scale.
 */
#include "engine/ui/stage.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/full_width.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"

namespace quendale {
namespace {

using Pointer = CanvasTest;
using Recording = CanvasTest;

TEST_F(Pointer, ReachesTheFrontmostTargetThatNoClipHides) {
    auto& back = Box(canvas, {0, 0}, {1000, 1000}).Add<PointerTarget>();
    SceneObject& window = Box(canvas, {100, 100}, {200, 200});
    window.Add<ClipRect>();
    auto& front = Box(window, {100, 100}, {400, 400}).Add<PointerTarget>();
    // Drawn over everything else, but an image alone is no target and lets the pointer through.
    Box(canvas, {0, 0}, {1000, 1000}).Add<Image>();

    EXPECT_EQ(TargetAt({250, 250}), &front);
    // The front target goes on to 600, but its window cuts it off at 300.
    EXPECT_EQ(TargetAt({350, 250}), &back);
    EXPECT_EQ(TargetAt({1050, 250}), nullptr);

    // The canvas's order decides first: this one lies above the default canvas, and the next one
    // below it.
    auto& overlay = Box(Spawn<Canvas>(1).Object(), {0, 0}, {300, 300}).Add<PointerTarget>();
    Box(Spawn<Canvas>(-1).Object(), {0, 0}, {1000, 1000}).Add<PointerTarget>();
    EXPECT_EQ(TargetAt({250, 250}), &overlay);
    EXPECT_EQ(TargetAt({350, 250}), &back);
}

TEST_F(Pointer, ObeysCanvasGroups) {
    int behind = 0;
    int inFront = 0;
    AddButton(Box(canvas, {0, 0}, {200, 200}), behind);
    auto& group = Box(canvas, {0, 0}, {200, 200}).Add<CanvasGroup>();
    AddButton(Box(group.Object(), {0, 0}, {200, 200}), inFront);

    struct Case {
        float alpha;
        bool interactable;
        bool blocks;
        std::pair<int, int> clicks;
    };
    // A faint group still takes the tap. One that isn't interactable swallows it, so neither
    // button clicks. One that doesn't block, or can't be seen at all, lets it through to the
    // button behind.
    for (const Case& each : {Case{0.1f, true, true, {0, 1}}, Case{1, false, true, {0, 0}},
                             Case{1, true, false, {1, 0}}, Case{0, true, true, {1, 0}}}) {
        behind = inFront = 0;
        group.SetAlpha(each.alpha);
        group.interactable = each.interactable;
        group.blocksPointer = each.blocks;
        Tap({100, 100});
        EXPECT_EQ(std::pair(behind, inFront), each.clicks);
    }
}

TEST_F(Pointer, FollowsTheCanvasIntoAScaledCentredColumn) {
    auto& target = Box(canvas, {100, 100}, {40, 40}).Add<PointerTarget>();
    target.minHitSize = {120, 120};
    world->SetDisplay({2000, 960});

    // The column is 720 pixels wide in the middle of 2000, and 960 / 1920 gives a scale of 0.5.
    EXPECT_EQ(RectOf(canvas), (Rect{{640, 0}, {1360, 960}}));
    // The minimum size widens the target to 60 to 180 units. Halved and moved by 640, that is 670
    // to 730 across and 30 to 90 up, so this point is just inside and the next just outside.
    EXPECT_EQ(TargetAt({729, 89}), &target);
    EXPECT_EQ(TargetAt({731, 60}), nullptr);
}

TEST_F(Pointer, ReachesBesideTheColumnOnlyWhatHasTheFullWidth) {
    auto& veil = canvas.AddChild("veil", place::Fill()).Add<PointerTarget>();
    veil.Object().Add<FullWidth>();
    auto& wide = canvas.AddChild("wide", place::Fill(Insets::Sides(-2000))).Add<PointerTarget>();
    world->SetDisplay({2000, 960});

    // The wide target reaches past the column by its own rectangle, but that doesn't count there.
    // Inside the column it lies in front of the veil.
    EXPECT_EQ(TargetAt({5, 500}), &veil);
    EXPECT_EQ(TargetAt({1000, 500}), &wide);
}

TEST_F(Pointer, ReachableControlsAnswerAPressAtTheirCentreAsIfTheGivenObjectWereNotThere) {
    int clicks = 0;
    AddButton(Box(canvas, {0, 0}, {200, 200}), clicks);
    AddButton(Box(canvas, {300, 0}, {200, 200}), clicks);
    AddButton(Box(canvas, {600, 0}, {200, 200}), clicks).SetInteractable(false);
    SceneObject& window = Box(canvas, {0, 300}, {200, 100});
    window.Add<ClipRect>();
    AddButton(Box(window, {0, 50}, {200, 200}), clicks);
    // Covers the centre of the first button and leaves the second one clear.
    Box(canvas, {0, 0}, {250, 200}).Add<PointerTarget>();

    SceneObject& passed = Box(Spawn<Canvas>(1).Object(), {0, 0}, {1000, 1000});
    passed.Add<PointerTarget>();
    AddButton(Box(passed, {0, 0}, {200, 200}), clicks);

    // The clipped button counts with its visible part, from 350 to 400. The top canvas covers
    // everything, but as the object passed in it is left out together with its own button.
    EXPECT_THAT(ReachableControls(passed),
                testing::ElementsAre(Rect{{300, 0}, {500, 200}}, Rect{{0, 350}, {200, 400}}));
}

TEST_F(Pointer, ClicksOnlyAButtonThatAnsweredFromPressToRelease) {
    int clicks = 0;
    Button& button = AddButton(Box(canvas, {0, 0}, {200, 200}), clicks);

    Drag({100, 100}, {400, 100});
    // A finger that has gone this far off the button gives up the press before it is lifted.
    EXPECT_FALSE(button.IsPressed());
    Up({400, 100});

    // Tries both halves: first a button switched off during the press, then one switched on during
    // it. The second pass leaves it interactable for what follows.
    for (const bool atRelease : {false, true}) {
        button.SetInteractable(!atRelease);
        Down({100, 100});
        button.SetInteractable(atRelease);
        Up({110, 100});
        EXPECT_FALSE(button.IsPressed());
    }

    Down({100, 100});
    Input::Current().CancelPointers();
    Up({100, 100});
    EXPECT_EQ(clicks, 0);

    // The button is destroyed from inside its own click, after the first listener has counted it.
    // The second tap then finds nothing there.
    button.OnClicked.Subscribe(listener, [&] { button.Object().DestroyNow(); });
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Recording, ReportsOnlyFramesThatLookDifferent) {
    auto& shown = Box(canvas, {0, 0}, {100, 100}).Add<Image>();
    auto& offScreen = Box(canvas, {-500, 0}, {100, 100}).Add<Image>();
    FrameRecorder recorder;
    EXPECT_TRUE(recorder.Record());
    // The image to the left of the canvas isn't recorded, so its change of colour further down
    // leaves the picture as it was.
    EXPECT_EQ(recorder.Frame().items.size(), 1u);

    Frames(3);
    offScreen.SetColor(kBlack);
    EXPECT_FALSE(recorder.Record());

    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    shown.SetOpacity(0.5f);
    EXPECT_TRUE(recorder.Record());
    // The group's and the image's own opacity multiply: 0.5 * 0.5.
    EXPECT_EQ(recorder.Frame().items.at(0).color.a, 0.25f);

    shown.Object().DestroyNow();
    EXPECT_TRUE(recorder.Record());
    EXPECT_TRUE(recorder.Frame().items.empty());
}

}  // namespace
}  // namespace quendale
