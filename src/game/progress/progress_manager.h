#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/game_mode.h"
#include "game/progress/category_progress.h"
#include "game/progress/game_mode_progress.h"
#include "game/progress/player_progress.h"
#include "game/progress/prize_data.h"
#include "game/progress/trophy_info.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"

namespace quendale {

class QDCampaignChunk;

// Turns the statistics into levels, medals and trophies, and pays for each one as it is reached. It also
// knows where the campaign's prizes lie; those are paid by the campaign.
class ProgressManager final : public Singleton<ProgressManager>, public ISaveable {
public:
    enum class TROPHY_LEVEL { BRONZE = 1, SILVER, GOLD, PLATINUM, COUNT };
    enum class GAME_PROGRESS_MODES { CAMPAIGN, CLASSIC, MESSAGE };

    // Of the saved record, once it has been migrated.
    static constexpr int VERSION = 1;

    std::vector<TrophyInfo> trophiesInfo = LoadTrophies();
    std::vector<MedalInfo> medalInfo = LoadMedals();

    // Needs the statistics. What they have already earned counts as paid.
    void Init();
    void SetupMetrics();

    // A remote table may have more rows than there are pictures: those take the last.
    const TrophyInfo& GetTrophyInfo(int trophyIndex) const;
    // Bronze is level 1.
    const MedalInfo& GetMedalInfo(int level) const;

    // Campaign levels count from 1 here. A checkpoint's prize is its coins.
    std::optional<TrophyPrize> ShouldHaveTrophyPrize(int levelStart, int levelEnd) const;
    std::optional<TrophyPrize> ShouldHaveTrophyPrize(const QDCampaignChunk* chunk) const;
    std::optional<int> ShouldHaveCheckpointPrize(int levelStart, int levelEnd) const;
    std::optional<int> ShouldHaveCheckpointPrize(const QDCampaignChunk* chunk) const;

    bool IsTrophyCollected(int chunkIndex) const { return trophiesData.IsCollected(chunkIndex); }
    bool IsCheckpointCollected(int chunkIndex) const { return checkpointsData.IsCollected(chunkIndex); }
    void CollectTrophy(int chunkIndex, int reward);
    void CollectCheckpoint(int chunkIndex, int reward);

    // Levels count from 0; the player sees them from 1.
    LevelProgress GetPlayerProgress() const;
    int GetPlayerLevel() const { return GetPlayerProgress().level; }
    std::string GetPlayerLevelName() const { return GetPlayerLevelName(GetPlayerLevel()); }
    std::string GetPlayerLevelName(int level) const { return playerProgress.GetNameForLevel(level); }
    StarProgress GetGameProgress(GAME_PROGRESS_MODES mode) const;
    // The text key of a mode's name.
    static std::string_view GetModeKey(GAME_PROGRESS_MODES mode);
    LevelProgress GetCategoryProgress(std::string_view categoryID) const;
    // The wins from the medal before to this one.
    int GetCategoryStep(int level) const { return categoryProgress.GetStepForLevel(level - 1); }

    bool NeedsMigration() const { return dataProcessed != VERSION; }
    // Records the prizes of a campaign that was played before there were any, up to and including that chunk.
    // Returns their coins, for the caller to pay.
    int MigrateData(int currentChunkIndex);

    std::string SaveId() const override { return "progress_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;
    void OnStart() override;

    void ProcessTable(std::string_view key, std::string_view text);
    void LoadSave();
    void SetupInitialData();
    void NoteRecord() const;
    int GetMedalLevel(std::string_view categoryID) const;

    void OnStatisticsUpdate(const std::string& categoryID, GAME_MODE gameMode);
    void CheckCategoryMedal(const std::string& categoryID);
    void CheckPlayerLevel();
    void CheckModeTrophy(GAME_PROGRESS_MODES mode);
    void Reward(int coins, const std::string& message);

    int dataProcessed = 0;
    PlayerProgress playerProgress;
    GameModeProgress gameProgress;
    CategoryProgress categoryProgress;
    PrizeLedger checkpointsData{"CHECKPOINT_"};
    PrizeLedger trophiesData{"TROPHY_"};

    // The levels that were last paid for.
    std::map<std::string, int, std::less<>> tempCategoryLevels;
    int tempPlayerLevel = 0;
    int tempClassicLevel = 0;
    int tempMessageLevel = 0;
};

}  // namespace quendale
