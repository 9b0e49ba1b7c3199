#include "game/puzzle/board_creator_worker.h"

#include <algorithm>
#include <utility>

#include "platform/clocks.h"
#include "platform/utf8.h"

namespace quendale {

void BoardCreatorWorker::Begin() {
    std::ranges::stable_sort(config.words, {}, utf8::Length);
    for (const std::string& word : config.words) {
        // An empty word, or a second copy of one, could never be found.
        std::u32string letters = utf8::Decode(Board::GridForm(word));
        if (!letters.empty() && std::ranges::find(words, letters) == words.end())
            words.push_back(std::move(letters));
    }
}

void BoardCreatorWorker::DoWork() {
    startedAt = SystemSteadySeconds();
    try {
        if (const auto best = IsExhaustive() ? SearchExhaustively() : BestOfAttempts()) {
            const std::u32string filler = utf8::Decode(config.randomCharacters);
            completedBoard = std::make_shared<Board>(best->CreateBoard(filler, config.random));
        } else {
            error = "Could not place all the words on the board";
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Stop();
}

std::optional<WorkingBoard> BoardCreatorWorker::SearchExhaustively() {
    WorkingBoard board(config.rows, config.cols);
    if (!PlaceNextWord(board, 0)) return std::nullopt;
    return board;
}

std::optional<WorkingBoard> BoardCreatorWorker::BestOfAttempts() {
    std::optional<WorkingBoard> best;
    for (std::int64_t attempts = 1; !Stopping(); ++attempts) {
        WorkingBoard board(config.rows, config.cols);
        PlaceNextWord(board, 0);
        if (!best || board.WordCount() > best->WordCount()) best = std::move(board);
        if (best->WordCount() == words.size()) break;
        if (IsOutOfTime() && attempts >= config.numSamplesToGenerate) break;
    }
    return best;
}

// Only the exhaustive search ever backtracks: any other attempt ends, as it stands, at the first word that
// fits nowhere.
bool BoardCreatorWorker::PlaceNextWord(WorkingBoard& board, std::size_t index) {
    if (Stopping()) return false;
    if (index == words.size() || (HasBudget() && IsOutOfTime())) return true;

    std::vector<WorkingBoard::Start> starts = board.GetAllPossibleWordStarts(words[index]);
    const int count = static_cast<int>(starts.size());
    for (int tried = 0; tried < count; ++tried) {
        if (Stopping()) return false;
        std::swap(starts[tried], starts[config.random.Range(tried, count)]);
        board.PlaceWord(words[index], starts[tried]);
        if (PlaceNextWord(board, index + 1)) return true;
        board.Undo();
    }
    return !IsExhaustive();
}

// The budget guards against a real wait, so it is the one thing measured on the machine's own clock.
bool BoardCreatorWorker::IsOutOfTime() const {
    return (SystemSteadySeconds() - startedAt) * 1000 >=
           static_cast<double>(config.algoTimeoutInMilliseconds);
}

}  // namespace quendale
