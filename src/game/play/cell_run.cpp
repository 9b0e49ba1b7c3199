/*
 * Turns a free drag into a straight run along one of eight directions, and lists the cells of such
 * a run.
 */
#include "game/play/cell_run.h"

#include <algorithm>
#include <cstdlib>

namespace quendale {
namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

CellRun CellRun::Towards(Position start, Position target, int columns) {
    const int across = target.col - start.col;
    const int down = target.row - start.row;
    // More than twice as far across as down counts as level: 5 across and 2 down is level, while 4
    // across and 2 down becomes a diagonal.
    if (std::abs(across) > 2 * std::abs(down)) return {start, {start.row, target.col}};
    if (std::abs(down) > 2 * std::abs(across)) return {start, {target.row, start.col}};

    // A diagonal reaches the target's row, unless the side of the board comes first.
    const int room = across < 0 ? start.col : columns - 1 - start.col;
    // With 8 columns, a start in column 6 and a target 3 down and 3 to the right, `room` is 1, so
    // the run ends one step away in column 7.
    const int steps = std::min(std::abs(down), room);
    return {start, {start.row + Sign(down) * steps, start.col + Sign(across) * steps}};
}

std::vector<Position> CellRun::Cells() const {
    const int down = end.row - start.row;
    const int across = end.col - start.col;
    std::vector<Position> cells;
    // A run that starts and ends on the same cell still yields that one cell.
    for (int step = 0; step <= std::max(std::abs(down), std::abs(across)); ++step) {
        cells.push_back({start.row + step * Sign(down), start.col + step * Sign(across)});
    }
    return cells;
}

}  // namespace quendale
