/*
 * Keeps the grid's size and colour from SetupGrid and draws the lines from them in Paint.
 */
#include "game/play/grid_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/config/settings_manager.h"

namespace quendale {

void GridRenderer::SetupGrid(int columnCount, int rowCount) {
    const auto& settings = SettingsManager::Instance();
    // A grid switched off is stored as 0 by 0, which Paint takes as nothing to draw.
    ChangePicture(columns, settings.hasGrid ? columnCount : 0);
    ChangePicture(rows, settings.hasGrid ? rowCount : 0);
    const GridColors& colors = gridColors.at(settings.gridIntensity);
    SetColor(settings.isDarkMode ? colors.darkMode : colors.lightMode);
}

void GridRenderer::Paint(const Painter& painter) const {
    // The lines stop this much of a cell short of the board's edge.
    constexpr float kMarginShare = 0.2f;
    if (columns == 0 || rows == 0) return;

    const Rect area = Transform().LocalRect();
    const Vec2 cell{area.Width() / columns, area.Height() / rows};
    // The margin comes off both ends: 10 columns of 50 units make 500 - 2 * 0.2 * 50 = 480.
    const Vec2 length = area.Size() - cell * 2 * kMarginShare;
    // Whole pixels, so that all lines come out alike.
    const float width =
        std::max(1.0f, std::round(lineWidth * Canvas::ScaleFactor())) / painter.transform.Scale().x;
    const auto line = [&, sprite = Sprite::Box()](Vec2 centre, Vec2 size) {
        painter.Draw(SpriteShape{sprite, Rect::Around(centre, size)}, Tint());
    };
    // Counting from 1 and stopping before the last leaves out the outer edges, so 4 columns get 3
    // lines.
    for (int column = 1; column < columns; ++column)
        line({area.min.x + column * cell.x, area.Centre().y}, {width, length.y});
    for (int row = 1; row < rows; ++row)
        line({area.Centre().x, area.min.y + row * cell.y}, {length.x, width});
}

}  // namespace quendale
