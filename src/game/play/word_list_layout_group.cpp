/*
 * Breaks the children into rows, in their own order, by one of two methods that `rows` selects. At
 * 0, ChosenFlow compares the row counts that FlowInto lays out with the help of EvenRows, and
 * Arrange centres and scales the winner. Above 0, BreakIntoRows fills rows up to an equal share of
 * the width, and ArrangeFixedRows places them unscaled. No layout is kept between calls, so each
 * query and pass measures the children again.
 */
#include "game/play/word_list_layout_group.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/scene_object.h"

namespace quendale {
namespace {

float WidthOf(const SceneObject& item) {
    return PreferredSize(item, Axis::Horizontal);
}

// How many of the items go into each row, for rows as alike in width as the items' order allows: the split
// with the least sum of squared widths.
std::vector<std::size_t> EvenRows(const std::vector<float>& widths, std::size_t rowCount) {
    struct Split {
        // Infinity marks a split that cannot be made, such as no items into one row.
        float cost = std::numeric_limits<float>::infinity();
        std::size_t inLastRow = 0;
    };
    // Of the first so many items into so many rows.
    std::vector best(rowCount + 1, std::vector<Split>(widths.size() + 1));
    best[0][0].cost = 0;
    for (std::size_t row = 1; row <= rowCount; ++row) {
        // Each row takes at least one item, so fewer items than rows are not tried.
        for (std::size_t end = row; end <= widths.size(); ++end) {
            float width = 0;
            // Tries each length of the last row, growing it towards the front, on top of the best
            // split of what is left. Widths 3, 1, 2 in two rows: {3, 1} {2} costs 16 + 4 = 20 and
            // {3} {1, 2} costs 9 + 9 = 18, so the counts are 1 and 2.
            for (std::size_t count = 1; count <= end; ++count) {
                width += widths[end - count];
                const float cost = best[row - 1][end - count].cost + width * width;
                if (cost < best[row][end].cost) best[row][end] = {cost, count};
            }
        }
    }

    std::vector<std::size_t> counts(rowCount);
    // Only the last row's length is stored, so the rows are read back from the end.
    for (std::size_t row = rowCount, end = widths.size(); row > 0; --row) {
        counts[row - 1] = best[row][end].inLastRow;
        end -= counts[row - 1];
    }
    return counts;
}

}  // namespace

void WordListLayoutGroup::Arrange(Axis axis) {
    if (rows > 0) return ArrangeFixedRows(axis);

    // Widths depend on the room in both directions, which is known only in the second pass.
    if (axis == Axis::Horizontal) return;

    const Flow flow = ChosenFlow();
    const Vec2 middle = Transform().Size() / 2;
    float top = -flow.size.y / 2;
    for (const Line& line : flow.lines) {
        float left = -line.width / 2;
        for (SceneObject* item : line.items) {
            const Vec2 size{WidthOf(*item), flow.lineHeight};
            // Offsets shrink around the group's middle, but the item is placed at its full size,
            // so half of its unscaled size comes off its scaled centre. A lone item 400 wide in a
            // group 200 wide gets scale 0.5 and corner -100, which keeps its centre at 100.
            const Vec2 corner = middle + (Vec2{left, top} + size / 2) * flow.scale - size / 2;
            PlaceItem(*item, Axis::Horizontal, corner.x, size.x);
            PlaceItem(*item, Axis::Vertical, corner.y, size.y);
            item->Transform().SetScale(flow.scale);
            left += size.x + spacing.x;
        }
        top += flow.lineHeight + spacing.y;
    }
}

WordListLayoutGroup::Flow WordListLayoutGroup::FlowInto(int rowCount) const {
    const std::vector<SceneObject*> items = Items();
    // The default scale of 1 also ends the search in ChosenFlow at once.
    if (items.empty()) return {};
    std::vector<float> steps;
    steps.reserve(items.size());
    for (const SceneObject* item : items) steps.push_back(WidthOf(*item) + spacing.x);

    // The first item's height serves for all rows. The qualifier is needed because the member
    // PreferredSize hides the free function.
    Flow flow{.lineHeight = quendale::PreferredSize(*items.front(), Axis::Vertical)};
    std::size_t next = 0;
    for (const std::size_t count : EvenRows(steps, std::min<std::size_t>(rowCount, items.size()))) {
        // Each step includes a gap, so starting one gap short cancels the extra one: 50 and 30
        // with a spacing of 10 give -10 + 60 + 40 = 90.
        Line& line = flow.lines.emplace_back(Line{.width = -spacing.x});
        for (const std::size_t end = next + count; next < end; ++next) {
            line.items.push_back(items[next]);
            line.width += steps[next];
        }
        flow.size.x = std::max(flow.size.x, line.width);
    }
    flow.size.y = flow.lines.size() * (flow.lineHeight + spacing.y) - spacing.y;

    const Vec2 room = Transform().Size();
    // Never enlarges, and a negative room gives 0 instead of a mirrored scale.
    flow.scale = std::max(0.0f, std::min({1.0f, room.x / flow.size.x, room.y / flow.size.y}));
    return flow;
}

WordListLayoutGroup::Flow WordListLayoutGroup::ChosenFlow() const {
    // Further rows are emptier, and so have to earn their place.
    constexpr float kLeastGain = 1.08f;
    Flow best = FlowInto(1);
    // Ends as soon as a flow fits unscaled. Otherwise a further row count must beat the best so
    // far by more than 8 percent: after a scale of 0.5 it needs more than 0.54.
    for (int rowCount = 2; best.scale < 1 && rowCount <= std::ssize(Items()); ++rowCount) {
        if (Flow flow = FlowInto(rowCount); flow.scale > best.scale * kLeastGain) best = std::move(flow);
    }
    return best;
}

// For flowing rows this is the size before scaling, and it depends on the group's current size,
// which decides the number of rows.
std::optional<float> WordListLayoutGroup::PreferredSize(Axis axis) const {
    return (rows > 0 ? BreakIntoRows().size : ChosenFlow().size)[axis];
}

// A row ends with the child that takes it to its share of the whole width.
WordListLayoutGroup::FixedRows WordListLayoutGroup::BreakIntoRows() const {
    const std::vector<SceneObject*> items = Items();
    if (items.empty()) return {.size = padding.Total()};
    float total = -spacing.x;
    for (const SceneObject* item : items) total += WidthOf(*item) + spacing.x;
    const float rowStep = quendale::PreferredSize(*items.front(), Axis::Vertical) + spacing.y;

    // The height counts all `rows`, even if the children fill fewer.
    FixedRows fixed{.size = {0, rows * rowStep - spacing.y}};
    Vec2 advance;
    for (const SceneObject* item : items) {
        fixed.corners.push_back(Vec2{padding.left, padding.top} + advance);
        advance.x += WidthOf(*item) + spacing.x;
        // Four children of 50 without spacing make a share of 100 for two rows, so the second
        // child ends the first row.
        if (advance.x < total / rows) continue;
        fixed.size.x = std::max(fixed.size.x, advance.x);
        advance = {0, advance.y + rowStep};
    }
    fixed.size = fixed.size + padding.Total();
    return fixed;
}

// Works in either pass, since these rows follow from the children and not from the group's size.
void WordListLayoutGroup::ArrangeFixedRows(Axis axis) const {
    const FixedRows fixed = BreakIntoRows();
    for (std::size_t index = 0; SceneObject * item : Items()) {
        PlaceItem(*item, axis, fixed.corners[index++][axis], quendale::PreferredSize(*item, axis));
    }
}

}  // namespace quendale
