/*
 * Keeps a letter grid that words can be tried on: it lists the starts where a word fits, writes a
 * word in, takes the last one back, and turns the result into a Board or a text picture. The cells
 * and the stack of placed words describe the same state, so PlaceWord and Undo change both
 * together. PlaceWord checks nothing itself, so its start should come from
 * GetAllPossibleWordStarts for the same word and an unchanged grid.
 */
#include "game/puzzle/working_board.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {

namespace {

constexpr int kDirections = static_cast<int>(Board::WordDirection::COUNT);
// Indexed by WordDirection and clockwise from up. Opposite steps lie four entries apart, which
// LineOf relies on.
constexpr std::array<Position, kDirections> kSteps{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

Position StepOf(Board::WordDirection direction) {
    return kSteps[static_cast<int>(direction)];
}

// Opposite directions run along the same line.
std::uint8_t LineOf(Board::WordDirection direction) {
    // The remainder is taken before the shift, so directions 1 and 5, with steps {-1, 1} and {1,
    // -1}, both give 1 << 1 = 2.
    return 1 << static_cast<int>(direction) % (kDirections / 2);
}

}  // namespace

WorkingBoard::WorkingBoard(int rows, int cols)
    : rows(std::max(rows, 0)),
      cols(std::max(cols, 0)),
      cells(static_cast<std::size_t>(this->rows) * this->cols) {}

std::vector<WorkingBoard::Start> WorkingBoard::GetAllPossibleWordStarts(std::u32string_view word) const {
    std::vector<Start> starts;
    if (word.empty()) return starts;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (!cells[IndexOf({row, col})].Admits(word.front())) continue;
            for (int direction = 0; direction < kDirections; ++direction) {
                const Start start{{row, col}, static_cast<Board::WordDirection>(direction)};
                if (Fits(word, start)) starts.push_back(start);
            }
        }
    }
    return starts;
}

bool WorkingBoard::Fits(std::u32string_view word, Start start) const {
    const Position step = StepOf(start.direction);
    // Even a single letter needs a neighbour to point at.
    const int reach = std::max(static_cast<int>(word.size()) - 1, 1);
    // The path is straight, so its far end speaks for all the cells after the start. With five
    // columns, a four-letter word going right from column 2 would end at column 5 and is refused.
    if (!start.cell.Moved(step, reach).IsWithin(rows, cols)) return false;

    const std::uint8_t line = LineOf(start.direction);
    int index = IndexOf(start.cell);
    for (const char32_t letter : word) {
        const Cell& cell = cells[index];
        if (!cell.Admits(letter) || (cell.takenLines & line) != 0) return false;
        // A step turns into an index offset: with ten columns, {1, -1} adds 9. The check of the
        // far end keeps this from running into a neighbouring row.
        index += IndexOf(step);
    }
    return true;
}

void WorkingBoard::PlaceWord(std::u32string_view word, Start start) {
    int index = IndexOf(start.cell);
    for (const char32_t letter : word) {
        cells[index].letter = letter;
        cells[index].takenLines |= LineOf(start.direction);
        index += IndexOf(StepOf(start.direction));
    }
    placedWords.push_back({std::u32string(word), start});
}

// At least one word must be on the board.
void WorkingBoard::Undo() {
    const Start start = placedWords.back().start;
    for (int offset = 0; offset < std::ssize(placedWords.back().letters); ++offset) {
        Cell& cell = cells[IndexOf(start.cell.Moved(StepOf(start.direction), offset))];
        // Flips off the bit that PlaceWord set. Fits lets no two words share a line in one cell,
        // so the bit belongs to this word alone.
        cell.takenLines ^= LineOf(start.direction);
        // While a crossing word still holds another line here, the letter is also its own and has
        // to stay.
        if (cell.takenLines == 0) cell.letter = Board::BlankChar;
    }
    placedWords.pop_back();
}

Board WorkingBoard::CreateBoard(std::u32string_view filler, RandomSource& random) const {
    Board board{.rows = rows, .cols = cols};
    for (const auto& [letters, start] : placedWords | std::views::reverse) {
        const Position step = StepOf(start.direction);
        board.words.push_back(utf8::Encode(letters));
        board.wordPlacements.push_back({board.words.back(), start.cell, step.row, step.col});
    }
    board.boardCharacters.resize(rows);
    for (int index = 0; index < std::ssize(cells); ++index) {
        const char32_t letter = cells[index].letter;
        // Only blank cells draw from `random`, row by row, so the number of draws depends on the
        // words placed.
        board.boardCharacters[index / cols] += letter == Board::BlankChar ? random.Pick(filler) : letter;
    }
    return board;
}

std::string WorkingBoard::Dump() const {
    std::u32string picture;
    for (int index = 0; index < std::ssize(cells); ++index) {
        picture += cells[index].letter == Board::BlankChar ? U'.' : cells[index].letter;
        if (index % cols == cols - 1) picture += U'\n';
    }
    return utf8::Encode(picture);
}

std::string WorkingBoard::DumpLetterReqs(Start start) const {
    std::vector<std::string> requirements;
    for (int distance = 0;; ++distance) {
        const Position cell = start.cell.Moved(StepOf(start.direction), distance);
        // The edge of the board is the loop's only way out.
        if (!cell.IsWithin(rows, cols)) return Join(requirements, " ");
        const char32_t letter = cells[IndexOf(cell)].letter;
        if (letter != Board::BlankChar)
            requirements.push_back(utf8::Encode(letter) + std::to_string(distance));
    }
}

}  // namespace quendale
