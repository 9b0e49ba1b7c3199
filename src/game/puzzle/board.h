#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/record.h"

namespace quendale {

// A cell of a grid, or a step between cells. Row 0 is the top row.
struct Position {
    int row = 0;
    int col = 0;

    constexpr bool IsWithin(int rows, int cols) const {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }
    constexpr Position Moved(Position step, int times) const {
        return {row + times * step.row, col + times * step.col};
    }

    friend constexpr auto operator<=>(const Position&, const Position&) = default;
};

// A generated grid of letters: where its words lie, and what the player has found so far.
struct Board {
    enum class WordDirection { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, COUNT };

    struct WordPlacement {
        std::string word;
        Position startingPosition;
        int verticalDirection = 0;
        int horizontalDirection = 0;

        // The cell of the word's letter at that index.
        Position CellAt(int index) const;
        Position EndingPosition() const;

        friend bool operator==(const WordPlacement&, const WordPlacement&) = default;
    };

    static constexpr char32_t BlankChar = 0;

    // A word as it stands on a grid: without hyphens and blanks.
    static std::string GridForm(std::string_view word);

    // Marks the cells of the placed words in `boardUtility`, and no others.
    void ProcessBoard();
    const WordPlacement* FindPlacement(std::string_view word) const;

    Json ToJson() const;
    // Nothing for a record that does not describe a board.
    static std::optional<Board> FromJson(const Json& record);
    // The same puzzle with nothing found yet.
    Board Copy() const;

    int rows = 0;
    int cols = 0;
    // In their grid form.
    std::vector<std::string> words;
    // By row, then by column.
    std::vector<std::u32string> boardCharacters;
    // True where a cell belongs to a word or a hint has removed it.
    std::vector<std::vector<bool>> boardUtility;
    // In the order of `words`.
    std::vector<WordPlacement> wordPlacements;
    int difficultyIndex = -1;
    std::set<std::string> foundWords;
    // The words whose first letter a hint has shown.
    std::set<std::string> highlightedWords;
    std::set<char32_t> letterHintsUsed;
};

}  // namespace quendale
