#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/play/character_grid.h"
#include "game/play/game_manager.h"

namespace quendale {

// The three paid hints, on the board of one game. A hint that finds nothing to do costs nothing.
class Hints {
public:
    Hints(GameManager& game, Board& board, GameInfoRecord& record)
        : game(game), board(board), record(record) {}

    // "letter", "bomb" or "fan". A player who is short of coins is offered more.
    void Use(std::string_view type);
    // A free bomb that solves its words one after the other.
    static Routine HintBomb_routine(Hints hints);

private:
    // A hint is chosen first, and given only once it is paid for; nothing chosen means nothing to do.

    // The first letter of an unfound word, to be marked.
    std::optional<Board::WordPlacement> ChooseLetter();
    void GiveLetter(const Board::WordPlacement& chosen);
    // Solves three words.
    bool HintBomb();
    // Solves one. False when it found nothing to do.
    bool HintWord();
    // Some of the letters that belong to no word, to be blown away.
    std::optional<std::vector<Position>> ChooseFanCells();
    void GiveFan(const std::vector<Position>& cells);

    void Log(FirebaseMacros::GAME_ACTION action) const;

    GameManager& game;
    Board& board;
    GameInfoRecord& record;
};

}  // namespace quendale
