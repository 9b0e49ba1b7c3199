#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "game/progress/statistics_data.h"

namespace quendale {

// A run of alike wins.
struct Wins {
    int count = 1;
    GAME_MODE mode = GAME_MODE::CAMPAIGN;
    std::string categoryID;

    GameRecord Game() const;
};

// Before a launch: leaves the statistics of a player who has won these games.
void StoreWins(const std::filesystem::path& dataFolder, std::initializer_list<Wins> runs);
// In the running game: records them as if each had just been played.
void RecordWins(const Wins& run);

}  // namespace quendale
