#pragma once

#include <vector>

#include "engine/scene/color.h"

namespace quendale {

// Hands out the colours of the bars on the board: random ones, or the first of each list while the player has
// colours switched off.
class HighlightColors {
public:
    std::vector<Color> highlightColor;
    std::vector<Color> highlightSelectedColor;
    // How strongly the bars show on a light and on a dark board.
    float lightOpacity = 1;
    float darkOpacity = 1;

    // For the bar that follows a drag.
    Color GetHighlightColor() const;
    // For a found word. It is rarely the same twice in a row.
    Color GetHighlighSelectedtColor();
    float Opacity() const;

private:
    Color lastHighlightSelectedColor = kBlack;
};

}  // namespace quendale
