#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout_group.h"

namespace quendale {

// Sets its children like the words of a centred paragraph, in rows of about the same width. When that takes
// more room than there is, all of them are scaled down alike.
class WordListLayoutGroup : public LayoutGroup {
public:
    Vec2 spacing;
    // 0: as many as show the children largest.
    int rows = 0;

    std::optional<float> PreferredSize(Axis axis) const override { return ChosenFlow().size[axis]; }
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

    Flow FlowInto(int rowCount) const;
    Flow ChosenFlow() const;
};

}  // namespace quendale
