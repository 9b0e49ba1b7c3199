#pragma once

#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/layout.h"

namespace quendale {

// The base of components that place their object's active children, and prefer the size that takes.
// A placed child is anchored to the group's upper-left corner.
class LayoutGroup : public LayoutController, public LayoutSource {
protected:
    void OnChildrenChanged() override;

    std::vector<SceneObject*> Items() const;
    // `start` is measured from the group's left or top edge.
    static void PlaceItem(SceneObject& item, Axis axis, float start, float length);
};

struct LineLayout {
    float gap = 0;
    Insets padding;
    // Where the children go along the line when none of them grows, and across it.
    Align along = Align::Start;
    Align across = Align::Centre;
    // Children that state no size across the line fill it.
    bool stretch = true;
    // Spare room is shared out between the children instead.
    bool spread = false;

    friend bool operator==(const LineLayout&, const LineLayout&) = default;
};

// Places the children side by side (a row, from the left) or one below the other (a column). When they
// want more room than there is, those that can shrink give way in proportion to their lengths.
class LineLayoutGroup : public LayoutGroup {
public:
    explicit LineLayoutGroup(Axis direction, LineLayout layout = {}) : direction(direction), layout(layout) {}

    std::optional<float> PreferredSize(Axis axis) const override;
    bool CanShrink() const override;
    void Arrange(Axis axis) override;

private:
    void ArrangeAlong(float start, float room);
    void ArrangeAcross(Axis axis, float start, float room);

    Axis direction;
    LineLayout layout;
};

struct GridLayout {
    enum class Constraint { Columns, Rows };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;
    // Either the number of columns or the number of rows is fixed at `count`.
    Constraint constraint = Constraint::Columns;
    int count = 1;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;

    friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

// Places the children in equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    explicit GridLayoutGroup(GridLayout layout = {}) : layout(layout) {}

    const GridLayout& Layout() const { return layout; }
    void SetLayout(const GridLayout& value);
    void SetCellSize(Vec2 size);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int CellsAlong(Axis axis, std::size_t items) const;

    GridLayout layout;
};

}  // namespace quendale
