#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/random_source.h"
#include "game/puzzle/board.h"

namespace quendale {

// The grid of one attempt, and the rule of where a word may go: words cross at a shared letter, and never
// share a cell when they lie along the same line.
class WorkingBoard {
public:
    struct Start {
        Position cell;
        Board::WordDirection direction;
    };

    WorkingBoard(int rows, int cols);

    // By row, then column, then direction.
    std::vector<Start> GetAllPossibleWordStarts(std::u32string_view word) const;
    void PlaceWord(std::u32string_view word, Start start);
    // Takes back the word that was placed last.
    void Undo();
    std::size_t WordCount() const { return placedWords.size(); }

    // Lists the last word placed first, and fills the blank cells with letters drawn from `filler`.
    Board CreateBoard(std::u32string_view filler, RandomSource& random) const;
    // A line a row, with a dot for a blank cell.
    std::string Dump() const;
    // The placed letters that a word from this start would meet, each with its index in that word: "C1 T3".
    std::string DumpLetterReqs(Start start) const;

private:
    struct Cell {
        char32_t letter = Board::BlankChar;
        // One bit for each of the four lines through the cell, set while a word lies along it.
        std::uint8_t takenLines = 0;

        bool Admits(char32_t wanted) const { return letter == Board::BlankChar || letter == wanted; }
    };

    struct PlacedWord {
        std::u32string letters;
        Start start;
    };

    bool Fits(std::u32string_view word, Start start) const;
    int IndexOf(Position cell) const { return cell.row * cols + cell.col; }

    int rows;
    int cols;
    std::vector<Cell> cells;
    std::vector<PlacedWord> placedWords;
};

}  // namespace quendale
