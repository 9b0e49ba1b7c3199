/*
 * Builds a new board from a category and a difficulty row, which gives the grid size and the
 * bounds for the number of words; the words are set last, after category and grid.
 */
#include "game/modes/random_board.h"

#include <utility>

#include "engine/scene/world.h"

namespace quendale {

std::shared_ptr<QDBoard> RandomBoard(std::shared_ptr<const QDCategory> category,
                                     const BoardDificulty& difficulty) {
    auto board = std::make_shared<QDBoard>();
    board->Category = std::move(category);
    board->Difficulty = difficulty;
    board->SetGridSize(difficulty.boardSize);
    board->SetRandomWords(Random().Range(difficulty.minWords, difficulty.maxWords));
    return board;
}

}  // namespace quendale
