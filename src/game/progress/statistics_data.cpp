/*
 * Works out the figures of a list of finished games. Each update sets the counters to zero and
 * walks the whole list again, so repeating it gives the same result. Only the session count lives
 * outside that cycle.
 */
#include "game/progress/statistics_data.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "game/puzzle/qd_data.h"

namespace quendale {
namespace {

constexpr auto kModeCount = static_cast<std::size_t>(GAME_MODE::NONE);

// A stored game may name a mode or a category that does not exist. It then counts in the totals alone.
void Tally(const GameRecord& game, std::vector<int>& byMode, StatisticsData::CountByCategory& byCategory) {
    // A negative mode becomes a huge number in the cast, so a single comparison rejects it along
    // with those that are too large.
    if (const auto mode = static_cast<std::size_t>(game.gameMode); mode < byMode.size()) ++byMode[mode];
    if (const auto entry = byCategory.find(game.categoryID); entry != byCategory.end()) ++entry->second;
}

}  // namespace

void StatisticsData::Initialize(const QDData& data) {
    // Stops at the largest int instead of overflowing.
    if (_TotalSessions < std::numeric_limits<int>::max()) ++_TotalSessions;
    UpdateStats(data);
}

void StatisticsData::UpdateStats(const QDData& data) {
    ResetCounters(data);
    std::int64_t winningTime = 0;
    for (const GameRecord& game : _Records) {
        ++_TotalGamesPlayed;
        if (game.success) {
            CountWin(game);
            winningTime += game.time;
        } else {
            CountLoss(game);
        }
    }
    // A positive sum implies at least one win, so the division never meets a zero. Wins of 60000
    // and 90000 ms average 75000.
    if (winningTime > 0) _AvgWinTime = static_cast<int>(winningTime / _TotalGamesWon);
}

void StatisticsData::Reset(const QDData& data) {
    // The number of sessions is kept.
    _Records.clear();
    ResetCounters(data);
}

int StatisticsData::GamesWon(GAME_MODE mode) const {
    const auto index = static_cast<std::size_t>(mode);
    // Also gives 0 while the list is still empty, before the first count.
    return index < _GamesWon.size() ? _GamesWon[index] : 0;
}

int StatisticsData::GamesWon(std::string_view categoryID) const {
    const auto entry = _GamesWonCategory.find(categoryID);
    return entry != _GamesWonCategory.end() ? entry->second : 0;
}

void StatisticsData::ResetCounters(const QDData& data) {
    _GamesWon.assign(kModeCount, 0);
    _GamesLost = _GamesWon;
    _GamesWonCategory.clear();
    // Every known category needs its zero entry, because Tally counts only in entries that exist.
    for (const auto& category : data.GetCategories()) _GamesWonCategory[category->ID] = 0;
    _GamesLostCategory = _GamesWonCategory;
    _TotalGamesPlayed = _TotalGamesWon = _TotalGamesLost = 0;
    _ShortestWinTime = _LongestWinTime = _AvgWinTime = 0;
    _WinsWithoutHelp = _CurWinStreak = _LongestWinStreak = 0;
}

void StatisticsData::CountWin(const GameRecord& game) {
    ++_TotalGamesWon;
    Tally(game, _GamesWon, _GamesWonCategory);
    if (!game.UsedHints()) ++_WinsWithoutHelp;
    // Depends on the records being in order of play: win, win, loss, win leaves a current streak
    // of 1 and a longest of 2.
    _LongestWinStreak = std::max(_LongestWinStreak, ++_CurWinStreak);
    // The first win sets the value outright, as the initial 0 would otherwise remain the minimum.
    _ShortestWinTime = _TotalGamesWon == 1 ? game.time : std::min(_ShortestWinTime, game.time);
    _LongestWinTime = std::max(_LongestWinTime, game.time);
}

void StatisticsData::CountLoss(const GameRecord& game) {
    ++_TotalGamesLost;
    Tally(game, _GamesLost, _GamesLostCategory);
    _CurWinStreak = 0;
}

}  // namespace quendale
