/*
 * Keeps two sets of figures, one loaded from storage and one for the running session, and adds
 * each finished game to both. LogGame is the centre: it recounts, tells the subscribers, saves,
 * and hands the game on for its score. DoSendScore posts a game to the service and keeps the reply
 * under its board, where GetServerStatistics finds it.
 */
#include "game/progress/statistics_manager.h"

#include <utility>
#include <vector>

#include "game/backend/service_manager.h"
#include "game/config/settings_manager.h"
#include "game/play/game_manager.h"
#include "game/puzzle/qd_data.h"
#include "kit/essentials/app_info.h"
#include "platform/console.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace quendale {
namespace {

// A classic board is "CLASSIC_<category>_<difficulty>", and a campaign board is named after its level.
std::string CategoryOfBoard(const std::string& boardID) {
    const std::string kind = ToUpper(boardID);
    // Split from the original text and not the upper-case copy, so the category keeps its
    // spelling: "CLASSIC_Animals_2" gives "Animals". A classic name with another number of pieces
    // goes on to the checks below.
    const std::vector<std::string> pieces = Split(boardID, '_');
    if (kind.find("CLASSIC") != std::string::npos && pieces.size() == 3) return pieces[1];
    if (kind.find("DAILY") != std::string::npos) return {};
    const auto level = LevelData().GetLevel(boardID);
    return level && level->Category ? level->Category->ID : "";
}

}  // namespace

void StatisticsManager::Init() {
    _StatsData = StatisticsData::Load(StatisticsData::kRecordName);
    _StatsData.Initialize(LevelData());
    _SessionData = {};
    _SessionData.Initialize(LevelData());
    // SaveData does nothing until this is set, so a pause before the loading cannot overwrite the
    // stored figures with empty ones.
    loaded = true;
    // Made now, while the splash shows, rather than by the first score: finding that it is missing takes a
    // search of the whole scene, which that frame would feel.
    ServiceManager::Instance();
}

void StatisticsManager::LogGameInfo(std::string boardID, std::string categoryID, int timeMilliseconds,
                                    bool success, int nStars) {
    // The mode and the hints come from the game manager's current game, so this has to be called
    // while the finished game is still the current one.
    const GameManager& games = GameManager::Instance();
    const GameInfoRecord& hints = games.GetCurrentGameRecord();
    LogGame({.boardID = std::move(boardID),
             .categoryID = std::move(categoryID),
             .gameMode = games.GetCurrentGameMode(),
             .time = timeMilliseconds,
             .success = success,
             .stars = nStars,
             .hintLetter = hints.hintLetter,
             .hintBomb = hints.hintBomb,
             .hintFan = hints.hintFan});
}

void StatisticsManager::LogGame(const GameRecord& game) {
    for (StatisticsData* figures : {&_StatsData, &_SessionData}) {
        figures->_Records.push_back(game);
        figures->UpdateStats(LevelData());
    }
    // Raised after both sets are recounted, because subscribers such as ProgressManager read the
    // new win counts straight from the statistics.
    OnStatisticsUpdated->Raise(game.categoryID, game.gameMode);
    SaveData();
    LogScore(game);
    console::Info("Board{}, {}, {}, {}", game.boardID, static_cast<int>(game.gameMode), game.success,
                  game.time);
}

std::optional<ServerStatisticsData> StatisticsManager::GetServerStatistics(std::string_view id) const {
    const auto entry = _serverStatistics.find(id);
    return entry != _serverStatistics.end() ? std::optional(entry->second) : std::nullopt;
}

void StatisticsManager::UpdateCategoryData() {
    for (GameRecord& game : _StatsData._Records) {
        // A category that is already set is left alone. One that cannot be worked out stays empty,
        // and its game counts in the totals and its mode.
        if (game.categoryID.empty()) game.categoryID = CategoryOfBoard(game.boardID);
    }
    // The counts by category depend on the names just filled in, so they are worked out again
    // before the save.
    _StatsData.UpdateStats(LevelData());
    SaveData();
}

void StatisticsManager::SaveData() {
    if (loaded) _StatsData.Save();
}

void StatisticsManager::ResetData() {
    // Changes the figures in memory only; the next SaveData writes them. The session's figures
    // keep their games.
    _StatsData.Reset(LevelData());
}

void StatisticsManager::OnPause(bool paused) {
    if (paused) SaveData();
}

void StatisticsManager::OnFocus(bool focused) {
    if (!focused) SaveData();
}

// Takes the game by value because the coroutine is suspended while the request runs, and a
// reference could outlive the caller's record.
Routine StatisticsManager::DoSendScore(GameRecord game) {
    const SVPostScore request({.board_id = game.boardID,
                               .game_mode = static_cast<int>(game.gameMode),
                               .time = game.time,
                               .success = game.success,
                               .stars = game.stars,
                               .hint_letter = game.hintLetter,
                               .hint_bomb = game.hintBomb,
                               .hint_fan = game.hintFan,
                               .language = SettingsManager::Instance().language,
                               .platform = AppInfo::AppPlatformID});
    const std::optional<IServiceRequest> done = co_await ServiceManager::Instance()->GetService(request);
    // A request that fails ends here without a log line, and an earlier reply for the board stays
    // in place.
    if (!done || !done->IsOk()) co_return;

    const auto reply = ServerStatisticsData::CreateFromJSON(done->Body);
    if (reply && reply->success && reply->stats) {
        // Stored before the event is raised, so a subscriber can fetch it at once by the board's
        // ID. A newer reply replaces the older one.
        _serverStatistics[game.boardID] = *reply;
        OnServerStatisticsUpdated->Raise(game.boardID);
    } else {
        console::Error("Error processing information: {}", ForLog(done->Body));
    }
}

}  // namespace quendale
