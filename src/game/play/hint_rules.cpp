/*
 * Keeps choosing a hint apart from recording it: the Choose functions leave the board unchanged
 * and return nothing when no candidate is left, and the Give functions mark the choice so that a
 * later one skips it.
 */
#include "game/play/hint_rules.h"

namespace quendale {

std::optional<Board::WordPlacement> ChooseLetterHint(const Board& board, RandomSource& random) {
    std::vector<Board::WordPlacement> open = board.wordPlacements;
    std::erase_if(open, [&](const Board::WordPlacement& each) {
        return board.foundWords.contains(each.word) || board.highlightedWords.contains(each.word);
    });
    if (open.empty()) return std::nullopt;
    return random.Pick(open);
}

void GiveLetterHint(Board& board, const Board::WordPlacement& chosen) {
    board.highlightedWords.insert(chosen.word);
}

std::optional<std::string> ChooseWordHint(const Board& board, RandomSource& random) {
    std::vector<std::string> open = board.words;
    std::erase_if(open, [&](const std::string& word) { return board.foundWords.contains(word); });
    if (open.empty()) return std::nullopt;
    return random.Pick(open);
}

std::optional<std::vector<Position>> ChooseFanHint(const Board& board, RandomSource& random) {
    std::vector<Position> cells;
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.cols; ++column) {
            // GiveFanHint sets this flag, so cells already given are not offered again.
            if (!board.boardUtility[row][column]) cells.push_back({row, column});
        }
    }
    if (cells.empty()) return std::nullopt;

    const auto count = [&] { return static_cast<int>(cells.size()); };
    // Despite its name, this is how many cells are kept. With 5 cells, a draw of 1 keeps all 5 and
    // a draw of 4 keeps 2.
    const int remove = count() - random.Range(1, count()) + 1;
    while (count() > remove) cells.erase(cells.begin() + random.Range(0, count()));
    return cells;
}

void GiveFanHint(Board& board, std::span<const Position> cells) {
    for (const Position cell : cells) board.boardUtility[cell.row][cell.col] = true;
}

}  // namespace quendale
