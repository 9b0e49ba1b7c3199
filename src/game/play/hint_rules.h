#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/random_source.h"
#include "game/puzzle/board.h"

namespace quendale {

// What each hint does to a board, apart from what it costs and how the grid shows it. A choice of nothing
// means that the hint has nothing left to do.

// An unfound word whose first letter has not been shown yet.
std::optional<Board::WordPlacement> ChooseLetterHint(const Board& board, RandomSource& random);
// The word is never pointed at again.
void GiveLetterHint(Board& board, const Board::WordPlacement& chosen);

// An unfound word, to be solved.
std::optional<std::string> ChooseWordHint(const Board& board, RandomSource& random);

// Between two and all of the letters that belong to no word, or the last such letter.
std::optional<std::vector<Position>> ChooseFanHint(const Board& board, RandomSource& random);
// The letters are gone at once, so that a second fan is not sold the ones that are still flying.
void GiveFanHint(Board& board, std::span<const Position> cells);

}  // namespace quendale
