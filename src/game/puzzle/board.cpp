/*
 * Holds the geometry of a generated board and its conversion to and from JSON. A word's cells all
 * follow from its start and its step, so marking cells, finding the last letter and checking a
 * loaded record go through the same calculation. Loading first reads the fields and then checks
 * that they agree, so a board that contradicts itself is not returned.
 */
#include "game/puzzle/board.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {

namespace {

// A placement is a straight line, so if its first and last cells lie on the board, those between
// do too. The final comparison also fails when the two lists differ in length or order.
bool IsWhole(const Board& board) {
    const auto isStep = [](int step) { return step >= -1 && step <= 1; };
    const auto isFullRow = [&](const std::u32string& row) { return std::ssize(row) == board.cols; };
    const auto liesOnBoard = [&](const Board::WordPlacement& placement) {
        return isStep(placement.verticalDirection) && isStep(placement.horizontalDirection) &&
               placement.startingPosition.IsWithin(board.rows, board.cols) &&
               placement.EndingPosition().IsWithin(board.rows, board.cols);
    };
    return std::ssize(board.boardCharacters) == board.rows &&
           std::ranges::all_of(board.boardCharacters, isFullRow) &&
           std::ranges::all_of(board.wordPlacements, liesOnBoard) &&
           std::ranges::equal(board.words, board.wordPlacements, {}, {}, &Board::WordPlacement::word);
}

}  // namespace

Position Board::WordPlacement::CellAt(int index) const {
    return startingPosition.Moved({verticalDirection, horizontalDirection}, index);
}

// Counts characters, not bytes: a word of five letters from row 2, column 1 with step (0, 1) ends
// at index 4, in column 5.
Position Board::WordPlacement::EndingPosition() const {
    return CellAt(static_cast<int>(utf8::Length(word)) - 1);
}

std::string Board::GridForm(std::string_view word) {
    std::string letters(word);
    // Erasing single bytes cannot damage UTF-8 text, since the bytes of a multi-byte character are
    // never ASCII.
    std::erase_if(letters, [](char byte) { return byte == '-' || byte == ' '; });
    return Trim(letters);
}

// Starts from a cleared grid, so earlier marks, including those of hints, are lost. Cells are not
// checked here: the placements must already fit `rows` and `cols`.
void Board::ProcessBoard() {
    boardUtility.assign(rows, std::vector<bool>(cols));
    for (const WordPlacement& placement : wordPlacements) {
        const int length = static_cast<int>(utf8::Length(placement.word));
        for (int index = 0; index < length; ++index) {
            const Position cell = placement.CellAt(index);
            boardUtility[cell.row][cell.col] = true;
        }
    }
}

// The pointer leads into `wordPlacements` and is valid only until that list changes. It is null
// for an unknown word, and the word must be in its grid form.
const Board::WordPlacement* Board::FindPlacement(std::string_view word) const {
    const auto found = std::ranges::find(wordPlacements, word, &WordPlacement::word);
    return found == wordPlacements.end() ? nullptr : &*found;
}

Json Board::ToJson() const {
    Json record{{"rows", rows}, {"cols", cols}, {"words", words}};
    record["boardCharacters"] = Json::array();
    for (const std::u32string& row : boardCharacters) record["boardCharacters"].push_back(utf8::Encode(row));
    record["wordPlacements"] = Json::array();
    for (const WordPlacement& placement : wordPlacements) {
        record["wordPlacements"].push_back({{"word", placement.word},
                                            {"row", placement.startingPosition.row},
                                            {"col", placement.startingPosition.col},
                                            {"h", placement.horizontalDirection},
                                            {"v", placement.verticalDirection}});
    }
    // These fields are written only when they differ from their defaults, which FromJson puts
    // back. `boardUtility` and `highlightedWords` are not saved at all.
    if (difficultyIndex != -1) record["difficultyIndex"] = difficultyIndex;
    if (!foundWords.empty()) record["foundWords"] = foundWords;
    for (const char32_t letter : letterHintsUsed) record["letterHintsUsed"].push_back(utf8::Encode(letter));
    return record;
}

// A missing required field or a wrong type throws inside the JSON library, and the handler turns
// that into an empty result. `boardUtility` is left empty until ProcessBoard is called.
std::optional<Board> Board::FromJson(const Json& record) try {
    Board board{.rows = record.at("rows"), .cols = record.at("cols"), .words = record.at("words")};
    for (const auto& row : record.at("boardCharacters")) {
        board.boardCharacters.push_back(utf8::Decode(row.get<std::string>()));
    }
    for (const auto& placement : record.at("wordPlacements")) {
        board.wordPlacements.push_back({.word = placement.at("word"),
                                        .startingPosition = {placement.at("row"), placement.at("col")},
                                        .verticalDirection = placement.at("v"),
                                        .horizontalDirection = placement.at("h")});
    }
    board.difficultyIndex = record.value("difficultyIndex", -1);
    board.foundWords = record.value("foundWords", std::set<std::string>());
    for (const std::string& hint : record.value("letterHintsUsed", std::vector<std::string>())) {
        for (const char32_t letter : utf8::Decode(hint)) board.letterHintsUsed.insert(letter);
    }
    if (!IsWhole(board)) return std::nullopt;
    return board;
} catch (const Json::exception&) {
    return std::nullopt;
}

// Fields not named here take their defaults, so `difficultyIndex` returns to -1 and `boardUtility`
// is empty.
Board Board::Copy() const {
    return {.rows = rows,
            .cols = cols,
            .words = words,
            .boardCharacters = boardCharacters,
            .wordPlacements = wordPlacements};
}

}  // namespace quendale
