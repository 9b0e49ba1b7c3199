#pragma once

#include <string_view>

#include "game/puzzle/board_creator.h"

namespace quendale::BoardManager {

// Hides the words of any text in an 8 x 8 grid, outside every game mode.
void GenerateRandomBoard(std::string_view text, BoardCreator::Completion onFinished);

}  // namespace quendale::BoardManager
