#pragma once

#include "engine/scene/component.h"

namespace quendale {

// Sizes the cells of its object's grid layout so that `col` by `row` of them fill the rectangle.
class DynamicGrid : public Component {
public:
    int col = 1;
    int row = 1;
    bool square = true;

    void AdjustCellSize();

private:
    void OnEnable() override { AdjustCellSize(); }
    void OnResized() override { AdjustCellSize(); }
};

}  // namespace quendale
