#pragma once

#include <vector>

#include "game/puzzle/board.h"

namespace quendale {

// Cells in one of the eight straight directions, both ends included.
struct CellRun {
    Position start;
    Position end;

    // The straight run that a drag from `start` to `target` means, on a board of that many columns.
    static CellRun Towards(Position start, Position target, int columns);

    std::vector<Position> Cells() const;

    friend bool operator==(const CellRun&, const CellRun&) = default;
};

}  // namespace quendale
