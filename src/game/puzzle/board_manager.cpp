/*
 * Turns free text into a generation request for a small square grid, with the default time budget.
 */
#include "game/puzzle/board_manager.h"

#include <utility>

#include "engine/scene/world.h"
#include "game/puzzle/qd_data.h"
#include "game/puzzle/word_language.h"
#include "platform/text.h"

namespace quendale::BoardManager {

void GenerateRandomBoard(std::string_view text, BoardCreator::Completion onFinished) {
    constexpr int kSide = 8;
    // The request gets its own generator, seeded by one draw here, so the search takes no further
    // numbers from `Random()`.
    BoardCreator::CreateBoard({.rows = kSide,
                               .cols = kSide,
                               .words = Split(ToGridCase(text), ' ', EmptyPieces::Drop),
                               .randomCharacters = LevelData().GetCharacterList(),
                               .random = RandomSource(Random().NextSeed())},
                              std::move(onFinished));
}

}  // namespace quendale::BoardManager
