#include "kit/effects/dynamic_grid.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"

namespace quendale {

void DynamicGrid::AdjustCellSize() {
    auto* grid = Object().Get<GridLayoutGroup>();
    if (!grid) return;
    const auto cellLength = [&](Axis axis, int count) {
        const auto cells = static_cast<float>(std::max(count, 1));
        return (Transform().Size()[axis] - grid->Layout().spacing[axis] * (cells - 1)) / cells;
    };
    const Vec2 cell{cellLength(Axis::Horizontal, col), cellLength(Axis::Vertical, row)};
    const float side = std::min(cell.x, cell.y);
    grid->SetCellSize(square ? Vec2{side, side} : cell);
}

}  // namespace quendale
