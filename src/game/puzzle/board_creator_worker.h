#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzle/board_creator.h"
#include "game/puzzle/worker.h"
#include "game/puzzle/working_board.h"

namespace quendale {

// Searches for a board: it places the words at random, shortest first, and keeps the best of repeated
// attempts. It owns its request, so nothing is shared with another thread.
class BoardCreatorWorker final : public Worker {
public:
    explicit BoardCreatorWorker(BoardCreator::BoardConfig config) : config(std::move(config)) {}

    // Both may be read once the worker has stopped. The error is empty when there was none.
    const std::string& Error() const { return error; }
    const std::shared_ptr<Board>& CompletedBoard() const { return completedBoard; }

private:
    void Begin() override;
    void DoWork() override;

    std::optional<WorkingBoard> SearchExhaustively();
    std::optional<WorkingBoard> BestOfAttempts();
    bool PlaceNextWord(WorkingBoard& board, std::size_t index);

    bool HasBudget() const { return config.algoTimeoutInMilliseconds > 0; }
    bool IsExhaustive() const { return !HasBudget() && config.numSamplesToGenerate < 1; }
    bool IsOutOfTime() const;

    BoardCreator::BoardConfig config;
    // In their grid form, in the order they are placed.
    std::vector<std::u32string> words;
    double startedAt = 0;
    std::string error;
    std::shared_ptr<Board> completedBoard;
};

}  // namespace quendale
