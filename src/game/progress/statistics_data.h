#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/game_mode.h"
#include "kit/essentials/persistent_data_helper.h"

namespace quendale {

class QDData;

// One finished game.
struct GameRecord {
    std::string boardID;
    // Empty for a secret message.
    std::string categoryID;
    GAME_MODE gameMode = GAME_MODE::CAMPAIGN;
    // In milliseconds.
    int time = 0;
    bool success = false;
    int stars = 0;
    int hintLetter = 0;
    int hintBomb = 0;
    int hintFan = 0;

    bool UsedHints() const { return hintLetter != 0 || hintBomb != 0 || hintFan != 0; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("boardID", boardID);
        field("categoryID", categoryID);
        field("gameMode", gameMode);
        field("time", time);
        field("success", success);
        field("stars", stars);
        field("hintLetter", hintLetter);
        field("hintBomb", hintBomb);
        field("hintFan", hintFan);
    }
};

// A list of finished games and the figures that follow from it. Only the list and the number of sessions
// are trusted when it is read: `UpdateStats` works out the rest.
class StatisticsData final : public PersistentDataHelper<StatisticsData> {
public:
    using CountByCategory = std::map<std::string, int, std::less<>>;

    static constexpr std::string_view kRecordName = "statistics";

    // Counts a new session.
    void Initialize(const QDData& data);
    void UpdateStats(const QDData& data);
    // Forgets every game.
    void Reset(const QDData& data);

    int GamesWon(GAME_MODE mode) const;
    int GamesWon(std::string_view categoryID) const;

    int _TotalSessions = 0;
    int _TotalGamesPlayed = 0;
    int _TotalGamesWon = 0;
    int _TotalGamesLost = 0;
    // By game mode.
    std::vector<int> _GamesWon;
    CountByCategory _GamesWonCategory;
    std::vector<int> _GamesLost;
    CountByCategory _GamesLostCategory;
    // In milliseconds.
    int _ShortestWinTime = 0;
    int _LongestWinTime = 0;
    int _AvgWinTime = 0;
    int _WinsWithoutHelp = 0;
    int _CurWinStreak = 0;
    int _LongestWinStreak = 0;
    // The oldest first.
    std::vector<GameRecord> _Records;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("_TotalSessions", _TotalSessions);
        field("_TotalGamesPlayed", _TotalGamesPlayed);
        field("_TotalGamesWon", _TotalGamesWon);
        field("_TotalGamesLost", _TotalGamesLost);
        field("_GamesWon", _GamesWon);
        field("_GamesLost", _GamesLost);
        field("_ShortestWinTime", _ShortestWinTime);
        field("_LongestWinTime", _LongestWinTime);
        field("_AvgWinTime", _AvgWinTime);
        field("_WinsWithoutHelp", _WinsWithoutHelp);
        field("_CurWinStreak", _CurWinStreak);
        field("_LongestWinStreak", _LongestWinStreak);
        field("_Records", _Records);
    }

private:
    void ResetCounters(const QDData& data);
    void CountWin(const GameRecord& game);
    void CountLoss(const GameRecord& game);
};

}  // namespace quendale
