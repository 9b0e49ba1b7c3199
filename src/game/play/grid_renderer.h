#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace quendale {

// The colour of the grid lines at one intensity.
struct GridColors {
    Color darkMode = kBlack;
    Color lightMode = kWhite;
};

// Draws the thin lines between the cells that fill its rectangle, as the player's settings ask.
class GridRenderer : public Graphic {
public:
    // In canvas units, however the board is scaled.
    float lineWidth = 2;
    // One for each intensity.
    std::vector<GridColors> gridColors;

    void SetupGrid(int columnCount, int rowCount);

    void Paint(const Painter& painter) const override;

private:
    int columns = 0;
    int rows = 0;
};

}  // namespace quendale
