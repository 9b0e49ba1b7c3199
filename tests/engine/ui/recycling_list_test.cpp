/*
 * Scrolls a list of up to 50,000 tall rows and checks that the few in view cover the canvas
 * without gap or overlap. TallRows supplies the heights and notes each binding, so the tests can
 * judge both where rows are and how much work was done to get them there. Heights come from one
 * LazyList, which serves BindRow and the checks alike. ScrollTo and the item changes act at once,
 * while smooth scrolls and flings need frames to run.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/lazy_list.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// Gives 800, 1240.3 and 1680.6 in turn. Neighbours add up to at least 2040.3, more than the 1920
// in view, so no more than three rows show at a time.
float HeightOf(int index) {
    return 800 + 440.3f * static_cast<float>(index % 3);
}

class TallRows : public ListAdapter<RowHolder> {
public:
    TallRows() {
        // Equal to none of the real heights, so the list has to correct its estimate whenever it
        // measures a row.
        parameters.estimatedRowHeight = 1500;
        parameters.rowTemplate = {"row", [](SceneObject& row) {
                                      row.Add<LineLayoutGroup>(Axis::Vertical);
                                      row.AddChild("body").Add<LayoutElement>();
                                  }};
    }

    LazyList<float> heights{HeightOf};
    std::vector<int> bound;
    bool endless = false;

private:
    void BindRow(RowHolder& row) override {
        bound.push_back(row.ItemIndex());
        row.Root().Child(0).Require<LayoutElement>().SetWish(
            {.height = heights.GetOrCreate(row.ItemIndex())});
        // Grows the list from inside a binding, while the list is still busy placing its rows.
        if (endless && row.ItemIndex() > 0.7 * ItemCount()) ResetItems(2 * ItemCount());
    }
};

class Recycling : public CanvasTest {
protected:
    Recycling() {
        list.ResetItems(50'000);
        Frames();
    }

    Rect RowRect(int index) const {
        const RowHolder* row = list.ShownRow(index);
        // Keeps a test from reading through a null pointer: the exception fails it with a reason
        // instead.
        if (!row) throw std::logic_error("the row is not in view");
        return RectOf(row->Root());
    }

    // Walks down from the first row, whose top must reach the canvas's upper edge. Each top has to
    // meet the bottom before it, and the last bottom must reach the lower edge. With no rows
    // shown, at(0) throws.
    void ExpectRowsToTileTheViewport() const {
        const std::vector<RowHolder*> shown = list.ShownRows();
        float edge = RectOf(shown.at(0)->Root()).max.y;
        EXPECT_GE(edge, RectOf(canvas).max.y - 0.01);
        for (const RowHolder* row : shown) {
            const Rect rect = RectOf(row->Root());
            EXPECT_TRUE(rect.Overlaps(RectOf(canvas)));
            EXPECT_NEAR(rect.max.y, edge, 0.01);
            EXPECT_NEAR(rect.Height(), list.heights.GetOrCreate(row->ItemIndex()), 0.01);
            edge = rect.min.y;
        }
        EXPECT_LE(edge, 0.01);
    }

    TallRows& list = canvas.AddChild("list", place::Fill()).Add<TallRows>();
};

TEST_F(Recycling, ASmoothScrollLandsExactlyAndBindsOnlyWhatItPasses) {
    for (const int index : {49'000, 57, 55, 30'001}) {
        list.bound.clear();
        ASSERT_TRUE(list.SmoothScrollTo(index, 1));
        // A second scroll is refused while the first is under way, and must not disturb it.
        EXPECT_FALSE(list.SmoothScrollTo(3, 1));
        for (int frame = 0; frame < 61; ++frame) {
            Frames();
            ExpectRowsToTileTheViewport();
        }
        EXPECT_NEAR(RowRect(index).max.y, 1920, 0.001);
        EXPECT_FALSE(list.IsMoving());
        // Passing 49,000 rows in 61 frames must not bind them all: the allowance is three for each
        // frame.
        EXPECT_LE(list.bound.size(), 61u * 3);
    }
    // Rows that leave the view are used again, so the number of objects doesn't grow with the
    // distance.
    EXPECT_LE(list.Object().ChildCount(), 5u);
}

TEST_F(Recycling, AJumpHonoursItsAlignmentAndTheEnds) {
    list.bound.clear();
    list.ScrollTo(20'001, {.offset = 0.5f, .pivot = 0.5f});
    // Row 20,001 is 800 high, so centred it spans 560 to 1360. One neighbour on each side covers
    // the 560 left there, which makes three bindings.
    EXPECT_NEAR(RowRect(20'001).Centre().y, 960, 0.001);
    EXPECT_THAT(list.bound, testing::UnorderedElementsAre(20'000, 20'001, 20'002));

    // An index past the end means the last row, and the list stops with that row's bottom on the
    // lower edge.
    list.ScrollTo(60'000);
    EXPECT_NEAR(RowRect(49'999).min.y, 0, 0.001);
    ExpectRowsToTileTheViewport();
    // An offset of 1 would put the first row's top at the lower edge, but nothing lies above it to
    // fill the view, so it stays at the top.
    list.ScrollTo(0, {.offset = 1});
    EXPECT_NEAR(RowRect(0).max.y, 1920, 0.001);
}

TEST_F(Recycling, FarDownRowsFollowTheFingerExactlyOverRowsNeverMeasured) {
    list.ScrollTo(45'000);
    Down({500, 1900});
    // So far down a position runs to tens of millions of units, where neighbouring floats are
    // whole units apart, yet the rows must follow quarter units. The loop ends while row 45,000 is
    // still in view.
    for (float y = 1899.75f; y > 100; y -= 37.25f) {
        Move({500, y});
        ASSERT_NEAR(RowRect(45'000).max.y, y + 20, 0.01);
        ExpectRowsToTileTheViewport();
    }
}

TEST_F(Recycling, GrowingFromAHookDisturbsNeitherPlaceNorFlingAndEachRowIsBoundOnce) {
    list.ResetItems(9'999);
    list.endless = true;
    // Growth starts past 0.7 * 9,999 = 6,999.3. This jump binds rows 6,997 and 6,998, so the count
    // stays.
    list.ScrollTo(6'997);
    EXPECT_EQ(list.ItemCount(), 9'999);

    Fling({500, 100}, {500, 1800});
    // Row 7,000 is the first past that mark. Binding it doubles the count and moves the mark to
    // 13,998.6, out of this fling's reach.
    EXPECT_EQ(list.ItemCount(), 19'998);
    list.bound.clear();
    Wait(4);
    EXPECT_THAT(list.bound, ElementsAre(7'001, 7'002));
    ExpectRowsToTileTheViewport();

    const auto resting = world->PictureVersion();
    Frames(3);
    EXPECT_EQ(world->PictureVersion(), resting);
}

TEST_F(Recycling, InsertsAndRemovalsAboveKeepTheRowsInViewInPlace) {
    list.ScrollTo(300, {.pivot = 0.5f});
    const Rect before = RowRect(300);
    // The shifts of 6 and 30 are multiples of three, so a row has the same height under its new
    // index and its rectangle can be compared whole.
    list.InsertItems(10, 6);
    EXPECT_EQ(RowRect(306), before);
    list.RemoveItems(0, 30);
    EXPECT_EQ(RowRect(276), before);
    EXPECT_EQ(list.bound.back(), list.ShownRows().back()->ItemIndex());

    // Takes away rows 270 to 278, among them those in view, so the next one left moves up to the
    // top edge.
    list.RemoveItems(270, 9);
    EXPECT_NEAR(RowRect(270).max.y, 1920, 0.01);
    EXPECT_THROW(list.RemoveItems(49'000, 5'000), std::out_of_range);

    // The old place lies beyond the end of five rows, so the list falls back to its last full
    // view.
    list.ResetItems(5);
    EXPECT_NEAR(RowRect(4).min.y, 0, 0.01);
    list.ResetItems(0);
    EXPECT_TRUE(list.ShownRows().empty());
    // The row's object is kept for later use, but switched off.
    EXPECT_FALSE(list.Object().Child(0).IsActive());
}

TEST_F(Recycling, ARowChangesItsHeightAtTheEdgeAsked) {
    list.ScrollTo(300);
    list.SetRowHeight(300, 500);
    // The upper edge of row 300 stays at 1920, so the row below moves to 1920 - 500.
    EXPECT_NEAR(RowRect(301).max.y, 1420, 0.01);

    // The row returns to its own 800, this time with its lower edge held, so it grows upwards and
    // row 301 doesn't move.
    list.Remeasure(300, true);
    EXPECT_NEAR(RowRect(301).max.y, 1420, 0.01);
    ExpectRowsToTileTheViewport();

    // The list isn't told of this height. The change of display is what makes it measure its rows
    // again.
    list.heights.GetOrCreate(301) = 200;
    world->SetDisplay({1080, 2400});
    Frames();
    ExpectRowsToTileTheViewport();
}

}  // namespace
}  // namespace quendale
