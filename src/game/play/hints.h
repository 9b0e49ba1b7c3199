#pragma once

#include <string_view>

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
    // Each returns whether it found something to do.

    // Marks the first letter of an unfound word.
    bool HintLetter();
    // Solves three words.
    bool HintBomb();
    // Solves one.
    bool HintWord();
    // Blows away some of the letters that belong to no word.
    bool HintFan();

    void Log(FirebaseMacros::GAME_ACTION action) const;

    GameManager& game;
    Board& board;
    GameInfoRecord& record;
};

}  // namespace quendale
