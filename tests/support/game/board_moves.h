#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

// What a player does at the play screen, going by nothing but what is on it. In a `GameTest`:
// `SolveBoard(Game())`. A move that cannot be made throws, which fails the test.
namespace quendale {

// The ends of a drag, in pixels from the top left.
struct Stroke {
    Vec2 from;
    Vec2 to;
};

struct BoardOnScreen {
    struct Cell {
        char32_t letter = 0;
        Rect rect;
    };

    // Row by row. A letter that a hint has removed is missing, and so are all while the game is paused.
    std::vector<Cell> cells;
    // As the word list spells and orders them.
    std::vector<std::string> openWords;
    std::vector<std::string> foundWords;

    std::optional<Stroke> Find(std::string_view word) const;
};

BoardOnScreen ReadBoard(Driver& game);

// Returns in the first frame in which the clock runs, and so words count. The moves below begin with this.
void WaitForPlay(Driver& game);
void DragAlong(Driver& game, const Stroke& stroke);
// Drags over the word, which may be spelled with hyphens and blanks.
void FindWord(Driver& game, std::string_view word);
// Finds the first open word of the list, and returns it.
std::string FindNextWord(Driver& game);
// Finds every open word of the list. It returns right after the last, long before the finish popup.
void SolveBoard(Driver& game);
// For a secret message: its hidden words in capitals, each once.
void SolveBoard(Driver& game, const std::vector<std::string>& words);

}  // namespace quendale
