#include "game/play/word_list_layout_group.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace quendale {
namespace {

float WidthOf(const SceneObject& item) {
    return PreferredSize(item, Axis::Horizontal);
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
    if (items.empty()) return {};
    float total = 0;
    for (const SceneObject* item : items) total += WidthOf(*item) + spacing.x;

    Flow flow{.lineHeight = quendale::PreferredSize(*items.front(), Axis::Vertical)};
    float advance = 0;
    for (SceneObject* item : items) {
        // An item opens the next row when its middle lies beyond the share of the rows so far.
        const float step = WidthOf(*item) + spacing.x;
        if (advance + step / 2 >= total * flow.lines.size() / rowCount)
            flow.lines.push_back({.width = -spacing.x});
        flow.lines.back().items.push_back(item);
        flow.lines.back().width += step;
        flow.size.x = std::max(flow.size.x, flow.lines.back().width);
        advance += step;
    }
    flow.size.y = flow.lines.size() * (flow.lineHeight + spacing.y) - spacing.y;

    const Vec2 room = Transform().Size();
    flow.scale = std::max(0.0f, std::min({1.0f, room.x / flow.size.x, room.y / flow.size.y}));
    return flow;
}

WordListLayoutGroup::Flow WordListLayoutGroup::ChosenFlow() const {
    Flow best = FlowInto(1);
    for (int rowCount = 2; best.scale < 1 && rowCount <= std::ssize(Items()); ++rowCount) {
        if (Flow flow = FlowInto(rowCount); flow.scale > best.scale) best = std::move(flow);
    }
    return best;
}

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

    FixedRows fixed{.size = {0, rows * rowStep - spacing.y}};
    Vec2 advance;
    for (const SceneObject* item : items) {
        fixed.corners.push_back(Vec2{padding.left, padding.top} + advance);
        advance.x += WidthOf(*item) + spacing.x;
        if (advance.x < total / rows) continue;
        fixed.size.x = std::max(fixed.size.x, advance.x);
        advance = {0, advance.y + rowStep};
    }
    fixed.size = fixed.size + padding.Total();
    return fixed;
}

void WordListLayoutGroup::ArrangeFixedRows(Axis axis) const {
    const FixedRows fixed = BreakIntoRows();
    for (std::size_t index = 0; SceneObject * item : Items()) {
        PlaceItem(*item, axis, fixed.corners[index++][axis], quendale::PreferredSize(*item, axis));
    }
}

}  // namespace quendale
