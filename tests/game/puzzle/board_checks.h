/*
 * Offers tests two readings of a finished board: whether its words, placements and letters agree,
 * and which letters fill the cells between the words. Both walk each word along its placement and
 * count decoded characters rather than bytes, so that a letter such as Ä takes one cell.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "game/puzzle/board.h"
#include "platform/utf8.h"

namespace quendale {

// Every word reads where its placement says, no two overlap along a line, and every cell holds a letter of
// the alphabet.
inline testing::AssertionResult IsSound(const Board& board, std::string_view alphabet) {
    const auto failure = [&board] { return testing::AssertionFailure() << board.ToJson().dump() << ": "; };
    const std::u32string letters = utf8::Decode(alphabet);
    if (std::ssize(board.boardCharacters) != board.rows) return failure() << "rows are missing";
    for (const std::u32string& row : board.boardCharacters) {
        if (std::ssize(row) != board.cols || row.find_first_not_of(letters) != row.npos) {
            return failure() << "the row " << utf8::Encode(row) << " is not made of the alphabet";
        }
    }

    // The loop below takes placements by the number of the word, so the counts have to match
    // first.
    if (board.words.size() != board.wordPlacements.size()) return failure() << "placements are missing";
    std::set<std::pair<Position, Position>> cellsAndLines;
    for (std::size_t number = 0; number < board.words.size(); ++number) {
        const Board::WordPlacement& placement = board.wordPlacements[number];
        const Position step{placement.verticalDirection, placement.horizontalDirection};
        // Opposite directions give one line: right is (0, 1), left is (0, -1), and the greater of
        // a step and its negative is (0, 1) for both. Words that run against each other along a
        // line thus count as overlapping, while words that cross in a cell do not.
        const Position line = std::max(step, Position{-step.row, -step.col});
        int index = 0;
        for (const char32_t letter : utf8::Decode(board.words[number])) {
            const Position cell = placement.CellAt(index++);
            if (board.boardCharacters.at(cell.row).at(cell.col) != letter) {
                return failure() << board.words[number] << " does not read";
            }
            if (!cellsAndLines.emplace(cell, line).second)
                return failure() << board.words[number] << " overlaps";
        }
    }
    return testing::AssertionSuccess();
}

// The letters of the cells that no word uses, row by row.
inline std::u32string FreeLetters(const Board& board) {
    // A set, because words that cross share a cell.
    std::set<Position> used;
    for (std::size_t number = 0; number < board.words.size(); ++number) {
        const auto length = static_cast<int>(utf8::Length(board.words[number]));
        for (int index = 0; index < length; ++index) used.insert(board.wordPlacements[number].CellAt(index));
    }
    std::u32string letters;
    for (int row = 0; row < board.rows; ++row) {
        for (int col = 0; col < board.cols; ++col) {
            if (!used.contains({row, col})) letters += board.boardCharacters.at(row).at(col);
        }
    }
    return letters;
}

}  // namespace quendale
