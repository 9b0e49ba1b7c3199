/*
 * Checks the rectangles that rows, grids and nested groups give their children on a canvas 1080
 * wide and 1920 high. Each test builds a tree, runs the frames and compares world rectangles, then
 * changes the tree and runs them again. The frames matter, because a group places its children
 * during them and not at the moment of a change.
 */
#include "engine/ui/canvas_test.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace quendale {
namespace {

class Layout : public CanvasTest {
protected:
    static SceneObject& Item(SceneObject& parent, LayoutWish wish) {
        return parent.AddChild("item").Add<LayoutElement>(wish).Object();
    }
};

TEST_F(Layout, ARowSharesOutSpareRoomAndFollowsChanges) {
    SceneObject& row = Box(canvas, {0, 0}, {1000, 200});
    row.Add<LineLayoutGroup>(Axis::Horizontal, LineLayout{.gap = 20, .padding = Insets::All(10)});
    SceneObject& fixed = Item(row, {.width = 100, .height = 60});
    const SceneObject& third = Item(row, {.grow = 1});
    const SceneObject& ignored = Item(row, {.width = 500, .ignored = true});
    const SceneObject& rest = Item(row, {.grow = 2});
    Frames();
    // Padding of 10 leaves 180 of height, in which a child with a height of 60 is centred: 10 +
    // (180 - 60) / 2 = 70.
    EXPECT_EQ(RectOf(fixed), (Rect{{10, 70}, {110, 130}}));
    // Three children take part, so 1000 - 20 padding - 40 gaps - 100 fixed leaves 840, shared 1 to
    // 2 as 280 and 560. The ignored child counts for neither width nor gap.
    EXPECT_EQ(RectOf(third), (Rect{{130, 10}, {410, 190}}));
    EXPECT_EQ(RectOf(rest), (Rect{{430, 10}, {990, 190}}));
    EXPECT_EQ(RectOf(ignored).Width(), 0);

    fixed.SetActive(false);
    row.Transform().SetSize(Axis::Horizontal, 640);
    Frames();
    // With the fixed child off, one gap remains: 640 - 20 - 20 = 600, again shared 1 to 2.
    EXPECT_EQ(RectOf(third).Width(), 200);
    EXPECT_EQ(RectOf(rest).Width(), 400);
}

TEST_F(Layout, AGridFillsRowByRowAndIsAsHighAsItsRows) {
    SceneObject& grid = canvas.AddChild("grid", place::Top(0));
    grid.Add<GridLayoutGroup>(GridLayout{.cellSize = {200, 100}, .spacing = {40, 10}, .count = 3});
    grid.Add<ContentSizeFitter>(Axis::Vertical);
    for (int cell = 0; cell < 7; ++cell) grid.AddChild("cell");
    Frames();
    // Seven cells in threes need three rows: 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(RectOf(grid).Height(), 320);
    // The columns take 3 * 200 + 2 * 40 = 680 of 1080, which leaves 200 on either side. Cell 5 is
    // third in the second row: 200 + 2 * 240 = 680 across, with its top at 1920 - 110 = 1810.
    EXPECT_EQ(RectOf(grid.Child(5)), (Rect{{680, 1710}, {880, 1810}}));
    EXPECT_EQ(RectOf(grid.Child(6)), (Rect{{200, 1600}, {400, 1700}}));

    grid.Child(0).Destroy();
    Frames();
    // Six cells fill two rows: 2 * 100 + 10.
    EXPECT_EQ(RectOf(grid).Height(), 210);
}

TEST_F(Layout, AWrappedLabelDeepInsideGrowsItsCardInTheSameFrame) {
    SceneObject& card = canvas.AddChild("card", place::Top(0));
    card.Add<LineLayoutGroup>(Axis::Vertical, LineLayout{.padding = Insets::All(20)});
    card.Add<ContentSizeFitter>(Axis::Vertical);
    SceneObject& row = card.AddChild("row");
    row.Add<LineLayoutGroup>(Axis::Horizontal);
    const SceneObject& icon = Item(row, {.width = 100, .height = 40});
    SceneObject& texts = row.AddChild("texts");
    texts.Add<LineLayoutGroup>(Axis::Vertical);
    auto& label = texts.AddChild("text").Add<Label>("short", TextStyle{.size = 40, .wrap = true});
    const SceneObject& footer = Item(card, {.height = 70});
    Frames();
    // One line of text is 50 high, more than the icon's 40, so the card is 40 padding + 50 + 70
    // footer.
    EXPECT_EQ(RectOf(card).Height(), 160);

    label.SetText(
        "a text that is far too long for one line of this card, however it is set, and has to wrap");
    Frames();
    // The text now takes two lines. Its height depends on the width that the card, the row and the
    // column of texts pass down, so widths have to be known before heights can go back up.
    EXPECT_EQ(RectOf(card).Height(), 210);
    EXPECT_EQ(RectOf(icon).Width(), 100);
    // The card's right padding ends at 1080 - 20, and the label fills the row up to there.
    EXPECT_NEAR(RectOf(label.Object()).max.x, 1060, 0.01);
    EXPECT_FALSE(label.Layout().overflows);

    card.SetActive(false);
    // The size changes while the card is off, so the new width has to be noticed when it comes
    // back on. The label then has 500 - 40 - 100 = 360 across.
    card.Transform().SetSize(Axis::Horizontal, 500);
    card.SetActive(true);
    Frames();
    EXPECT_GT(RectOf(card).Height(), 300);
    EXPECT_FALSE(label.Layout().overflows);
    EXPECT_EQ(RectOf(footer).max.y, RectOf(label.Object()).min.y);

    // A settled layout must stop causing new pictures, or an idle screen would be drawn again and
    // again.
    const auto settled = world->PictureVersion();
    Frames(3);
    EXPECT_EQ(world->PictureVersion(), settled);
}

}  // namespace
}  // namespace quendale
