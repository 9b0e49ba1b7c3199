#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace quendale {
namespace {

float LeadingPadding(const Insets& padding, Axis axis) {
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float Gaps(std::size_t items, float gap) {
    return items == 0 ? 0 : static_cast<float>(items - 1) * gap;
}

float GrowOf(const SceneObject& item) {
    const LayoutElement* element = item.Get<LayoutElement>();
    return element ? element->Wish().grow : 0;
}

bool Shrinks(const SceneObject& item, Axis axis) {
    const LayoutSource* source = item.Get<LayoutSource>();
    return source && source->CanShrink() && !StatedSize(item, axis);
}

}  // namespace

void LayoutGroup::OnChildrenChanged() {
    MarkLayoutDirty(Object());
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items;
    for (SceneObject& child : Object().Children()) {
        const LayoutElement* element = child.Get<LayoutElement>();
        if (child.IsActive() && !(element && element->Wish().ignored)) items.push_back(&child);
    }
    return items;
}

void LayoutGroup::PlaceItem(SceneObject& item, Axis axis, float start, float length) {
    Placement placement = item.Transform().GetPlacement();
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.sizeDelta = item.Transform().Size();
    placement.sizeDelta[axis] = length;
    placement.position[axis] = axis == Axis::Horizontal ? start + length * placement.pivot.x
                                                        : -start - length * (1 - placement.pivot.y);
    item.Transform().SetPlacement(placement);
}

std::optional<float> LineLayoutGroup::PreferredSize(Axis axis) const {
    const std::vector<SceneObject*> items = Items();
    float length = axis == direction ? Gaps(items.size(), layout.gap) : 0;
    for (const SceneObject* item : items) {
        // A mere filler has no wish of its own; its present length would make the group unable to shrink.
        const bool isFiller = GrowOf(*item) > 0 && !item->Get<LayoutSource>();
        const float wanted =
            isFiller ? StatedSize(*item, axis).value_or(0) : quendale::PreferredSize(*item, axis);
        length = axis == direction ? length + wanted : std::max(length, wanted);
    }
    return length + layout.padding.Total()[axis];
}

bool LineLayoutGroup::CanShrink() const {
    return std::ranges::any_of(Items(),
                               [this](const SceneObject* item) { return Shrinks(*item, direction); });
}

void LineLayoutGroup::Arrange(Axis axis) {
    const float start = LeadingPadding(layout.padding, axis);
    const float room = std::max(0.0f, Transform().Size()[axis] - layout.padding.Total()[axis]);
    axis == direction ? ArrangeAlong(start, room) : ArrangeAcross(axis, start, room);
}

void LineLayoutGroup::ArrangeAlong(float start, float room) {
    struct Claim {
        SceneObject* item;
        float length;
        float grow;
        float give;
    };

    std::vector<Claim> claims;
    float spare = room;
    float totalGrow = 0;
    float totalGive = 0;
    for (SceneObject* item : Items()) {
        const float grow = GrowOf(*item);
        const float length =
            grow > 0 ? StatedSize(*item, direction).value_or(0) : quendale::PreferredSize(*item, direction);
        claims.push_back({item, length, grow, Shrinks(*item, direction) ? length : 0});
        spare -= length;
        totalGrow += grow;
        totalGive += claims.back().give;
    }
    spare -= Gaps(claims.size(), layout.gap);

    const float growth = spare > 0 && totalGrow > 0 ? spare / totalGrow : 0;
    const float squeeze = spare < 0 && totalGive > 0 ? std::min(1.0f, -spare / totalGive) : 0;
    spare += squeeze * totalGive - growth * totalGrow;

    const bool spreads = layout.spread && claims.size() > 1;
    const float gap = layout.gap + (spreads ? spare / static_cast<float>(claims.size() - 1) : 0);
    if (!spreads) start += spare * Fraction(layout.along);
    for (const Claim& claim : claims) {
        const float length = claim.length + claim.grow * growth - claim.give * squeeze;
        PlaceItem(*claim.item, direction, start, length);
        start += length + gap;
    }
}

void LineLayoutGroup::ArrangeAcross(Axis axis, float start, float room) {
    for (SceneObject* item : Items()) {
        const float length =
            StatedSize(*item, axis)
                .value_or(layout.stretch ? room : std::min(room, quendale::PreferredSize(*item, axis)));
        PlaceItem(*item, axis, start + (room - length) * Fraction(layout.across), length);
    }
}

void GridLayoutGroup::SetLayout(const GridLayout& value) {
    if (std::exchange(layout, value) != value) MarkLayoutDirty(Object());
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
    if (std::exchange(layout.cellSize, size) != size) MarkLayoutDirty(Object());
}

std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) const {
    const int cells = CellsAlong(axis, Items().size());
    return static_cast<float>(cells) * layout.cellSize[axis] + Gaps(cells, layout.spacing[axis]) +
           layout.padding.Total()[axis];
}

void GridLayoutGroup::Arrange(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    const float spare = Transform().Size()[axis] - PreferredSize(axis).value();
    const float start = LeadingPadding(layout.padding, axis) +
                        spare * Fraction(horizontal ? layout.horizontal : layout.vertical);

    const std::vector<SceneObject*> items = Items();
    const int columns = CellsAlong(Axis::Horizontal, items.size());
    for (int index = 0; SceneObject * item : items) {
        const auto cell = static_cast<float>(horizontal ? index % columns : index / columns);
        PlaceItem(*item, axis, start + cell * (layout.cellSize[axis] + layout.spacing[axis]),
                  layout.cellSize[axis]);
        ++index;
    }
}

int GridLayoutGroup::CellsAlong(Axis axis, std::size_t items) const {
    const int total = static_cast<int>(items);
    const int fixed = std::max(layout.count, 1);
    const bool isFixed = (axis == Axis::Horizontal) == (layout.constraint == GridLayout::Constraint::Columns);
    return isFixed ? std::min(fixed, total) : (total + fixed - 1) / fixed;
}

}  // namespace quendale
