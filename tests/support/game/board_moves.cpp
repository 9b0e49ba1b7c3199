/*
 * Plays the board through the view alone: visible nodes become cells and word lists, a word is
 * looked up among the cell positions, and the result becomes a drag. A find runs in a fixed order:
 * wait for the clock, read the board, search, drag. The board is read anew for each word, because
 * its cells may change between two finds.
 */
#include "support/game/board_moves.h"

#include <algorithm>
#include <stdexcept>

#include "game/play/game_manager.h"
#include "platform/utf8.h"

namespace quendale {

// Tries each cell with the first letter as a start and each neighbour of it as a direction, and
// returns the first pair along which the whole word lies. It works on distances between centres,
// not on rows and columns.
std::optional<Stroke> BoardOnScreen::Find(std::string_view word) const {
    const std::u32string letters = utf8::Decode(Board::GridForm(word));
    // The minimum below and front() both need at least one element.
    if (letters.empty() || cells.empty()) return std::nullopt;
    // A letter that pops is larger than its cell.
    const float pitch =
        std::ranges::min(cells, {}, [](const Cell& cell) { return cell.rect.Width(); }).rect.Width();
    // With a pitch of 80, a start at x = 100 and a step of 80 to the right, the third letter must
    // lie less than 40 from x = 260.
    const auto spells = [&](Vec2 from, Vec2 step) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto isThere = [&](const Cell& cell) {
                return cell.letter == letters[i] &&
                       (cell.rect.Centre() - from - step * i).Length() < pitch / 2;
            };
            if (std::ranges::none_of(cells, isThere)) return false;
        }
        return true;
    };

    for (const Cell& first : cells) {
        if (first.letter != letters.front()) continue;
        for (const Cell& second : cells) {
            const Vec2 from = first.rect.Centre();
            const Vec2 step = second.rect.Centre() - from;
            // On a square grid a diagonal neighbour is about 1.41 pitches away and the next cell
            // but one 2, so 1.7 parts them.
            const bool neighbours = &second != &first && step.Length() < 1.7f * pitch;
            // Five letters span four steps.
            if (neighbours && spells(from, step)) return Stroke{from, from + step * (letters.size() - 1)};
        }
    }
    return std::nullopt;
}

BoardOnScreen ReadBoard(Driver& game) {
    BoardOnScreen board;
    for (const ViewNode& node : game.Look().nodes) {
        if (!node.text) continue;
        if (node.path.find("/CharacterGridItem/") != std::string::npos)
            board.cells.push_back({utf8::Decode(*node.text).at(0), node.rect});
        if (node.path.ends_with("/wordUnselectedText")) board.openWords.push_back(*node.text);
        if (node.path.ends_with("/wordSelectedText")) board.foundWords.push_back(*node.text);
    }
    return board;
}

void WaitForPlay(Driver& game) {
    constexpr int kPatience = 10 * Driver::kFramesPerSecond;
    for (int frame = 0; !GameManager::Instance().IsTimeRunning(); ++frame) {
        if (frame == kPatience)
            throw std::runtime_error("no game runs; on screen: " + CurrentScreenId() + " " +
                                     CurrentPopupId());
        game.Frames(1);
    }
}

void DragAlong(Driver& game, const Stroke& stroke) {
    game.Down(stroke.from);
    game.Move(Lerp(stroke.from, stroke.to, 0.5f));
    game.Move(stroke.to);
    game.Up(stroke.to);
}

void FindWord(Driver& game, std::string_view word) {
    WaitForPlay(game);
    const std::optional<Stroke> stroke = ReadBoard(game).Find(word);
    if (!stroke) throw std::runtime_error(std::string(word) + " is not on the board");
    DragAlong(game, *stroke);
}

std::string FindNextWord(Driver& game) {
    WaitForPlay(game);
    std::string word = ReadBoard(game).openWords.at(0);
    FindWord(game, word);
    return word;
}

void SolveBoard(Driver& game) {
    WaitForPlay(game);
    // The open words are copied before the first drag, so the list on screen may change while they
    // are found.
    SolveBoard(game, ReadBoard(game).openWords);
}

void SolveBoard(Driver& game, const std::vector<std::string>& words) {
    for (const std::string& word : words) FindWord(game, word);
    // Each word was dragged over by now, so a game still in progress means that the list was
    // incomplete or a drag did not count.
    if (GameManager::Instance().IsGameInProgress())
        throw std::runtime_error("these words did not solve the board");
}

}  // namespace quendale
