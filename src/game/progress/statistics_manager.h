#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "game/backend/service_replies.h"
#include "game/progress/statistics_data.h"
#include "kit/essentials/scene_singleton.h"

namespace quendale {

// Where every finished game ends up: it is added to the figures of this run and of all time, saved,
// announced and posted to the score backend.
class StatisticsManager final : public SceneSingleton<StatisticsManager> {
public:
    // A game of that category and mode has been recorded.
    static inline WorldLocal<Event<const std::string&, GAME_MODE>> OnStatisticsUpdated;
    // The backend's comparison for the board of that ID has come.
    static inline WorldLocal<Event<const std::string&>> OnServerStatisticsUpdated;

    // Needs the processed level data. Until then the figures are empty and nothing is saved.
    void Init();
    bool IsLoaded() const { return loaded; }

    const StatisticsData& StatsData() const { return _StatsData; }
    const StatisticsData& SessionStatsData() const { return _SessionData; }

    // Records the game manager's current game, with its mode and the hints that were used in it.
    void LogGameInfo(std::string boardID, std::string categoryID, int timeMilliseconds, bool success,
                     int nStars);
    void LogGame(const GameRecord& game);

    // The backend's last comparison for that board in this run. It always has its `stats`.
    std::optional<ServerStatisticsData> GetServerStatistics(std::string_view id) const;

    // Gives their category to the games that were recorded without one.
    void UpdateCategoryData();
    void SaveData();
    void ResetData();

private:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveData(); }

    void LogScore(const GameRecord& game) { StartRoutine(DoSendScore(game)); }
    Routine DoSendScore(GameRecord game);

    StatisticsData _StatsData;
    StatisticsData _SessionData;
    bool loaded = false;
    std::map<std::string, ServerStatisticsData, std::less<>> _serverStatistics;
};

}  // namespace quendale
