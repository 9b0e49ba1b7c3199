#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/random_source.h"
#include "game/puzzle/board.h"

namespace quendale {

// The way to the board generator. One generation runs at a time in the whole program, beside the frame.
class BoardCreator {
public:
    static constexpr std::int64_t kDefaultBudgetMilliseconds = 2000;

    // What to generate. With neither a time budget nor a sample count the search is exhaustive.
    struct BoardConfig {
        int rows = 0;
        int cols = 0;
        std::vector<std::string> words;
        // Fills the cells that no word uses. A repeated letter is drawn more often.
        std::string randomCharacters = "abcdefghijklmnopqrstuvwxyz";
        std::int64_t algoTimeoutInMilliseconds = kDefaultBudgetMilliseconds;
        // The least number of attempts before a board that lacks words is settled for.
        int numSamplesToGenerate = 0;
        // Lays the words out and draws the fillers, so one seed gives one board.
        RandomSource random;
    };

    // Called on the main thread, in a later frame. The board is null when none could be made.
    using Completion = std::function<void(std::shared_ptr<Board>)>;

    // Takes the place of the generation that is running, which then never reports.
    static void CreateBoard(BoardConfig config, Completion onFinished);
    static void Stop();

    static bool IsRunning();
    // The work is done, and its completion is due.
    static bool IsFinished();
};

}  // namespace quendale
