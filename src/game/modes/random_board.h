#pragma once

#include <memory>

#include "game/config/macros_tables.h"
#include "game/puzzle/qd_board.h"

namespace quendale {

// Describes an untimed board of that difficulty, with a fresh draw of the category's words.
std::shared_ptr<QDBoard> RandomBoard(std::shared_ptr<const QDCategory> category,
                                     const BoardDificulty& difficulty);

}  // namespace quendale
