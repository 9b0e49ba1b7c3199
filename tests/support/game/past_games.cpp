/*
 * Turns runs of alike wins into game records, which go either into a statistics file for the next
 * launch or one by one through the manager of the running game.
 */
#include "support/game/past_games.h"

#include <cstddef>

#include "game/progress/statistics_manager.h"

namespace quendale {

GameRecord Wins::Game() const {
    return {
        .boardID = "DAILY_0", .categoryID = categoryID, .gameMode = mode, .time = 42'000, .success = true};
}

void StoreWins(const std::filesystem::path& dataFolder, std::initializer_list<Wins> runs) {
    StatisticsData past;
    for (const Wins& run : runs)
        past._Records.insert(past._Records.end(), static_cast<std::size_t>(run.count), run.Game());
    // Save writes to this path, so it has to be set first.
    past.SetFilePath(dataFolder / "statistics.dat");
    past.Save();
}

void RecordWins(const Wins& run) {
    for (int game = 0; game < run.count; ++game) StatisticsManager::Instance()->LogGame(run.Game());
}

}  // namespace quendale
