#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout_group.h"

namespace quendale {

// Sets its children like the words of a paragraph, in rows of about the same width.
class WordListLayoutGroup : public LayoutGroup {
public:
    Vec2 spacing;
    // That many rows run from the upper-left corner, inside `padding`. 0: as many centred rows as show the
    // children largest, scaled down alike when they need more room than there is.
    int rows = 0;
    Insets padding;

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    struct Line {
        std::vector<SceneObject*> items;
        float width = 0;
    };
    struct Flow {
        std::vector<Line> lines;
        float lineHeight = 0;
        Vec2 size;
        float scale = 1;
    };

    struct FixedRows {
        // Of each child, from the group's upper-left corner.
        std::vector<Vec2> corners;
        Vec2 size;
    };

    FixedRows BreakIntoRows() const;
    void ArrangeFixedRows(Axis axis) const;
    Flow FlowInto(int rowCount) const;
    Flow ChosenFlow() const;
};

}  // namespace quendale
