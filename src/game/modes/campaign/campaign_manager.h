#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/modes/campaign/campaign_chunk_progress.h"
#include "game/modes/campaign/campaign_timer.h"
#include "game/play/game_watcher.h"
#include "game/puzzle/qd_campaign_chunk.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// The game's main road. It knows which level comes next, starts the levels that may be played, keeps the best
// time of each, and pays for stars, bonus levels and the prizes at the ends of chunks.
class CampaignManager final : public Singleton<CampaignManager>, public ISaveable {
public:
    // After every campaign game, won or lost.
    static inline WorldLocal<Event<>> OnLevelSolved;

    // Needs the processed level data.
    void Init();

    // Starts the current level, a solved one, or a bonus level when `bonusOK`. Any other only sounds locked.
    void OnLevelSelected(const QDCampaignLevel& level, bool bonusOK);

    // The best time in seconds, or -1 while the level is unsolved.
    float GetLevelSolvedTime(const QDCampaignLevel& level) const;
    float GetBonusLevelSolvedTime(const QDCampaignLevel& level) const { return GetLevelSolvedTime(level); }
    // Null for a chunk that was never played. Good until the next win.
    const CampaignChunkProgress* GetChunkProgress(int chunkIndex) const;

    // The level to play next, never a bonus level, and its chunk. Null before `Init`.
    const QDCampaignLevel* GetCurrentLevel() const { return currentLevel.get(); }
    const QDCampaignChunk* GetCurrentChunk() const { return currentChunk.get(); }
    std::string GetCurrentCategoryName() const;
    // The current level's index, from 0.
    int GetNextLevelNumber() const { return currentLevel ? currentLevel->index : 0; }
    // As the player counts, from 1; -1 when there is no such level yet.
    int GetCurrentLevelIndex() const { return currentLevel ? currentLevel->index + 1 : -1; }
    int GetPlayingLevelIndex() const { return playingLevel ? playingLevel->index + 1 : -1; }

    // Moves on from a current level that has been solved.
    void ChooseNextLevel();

    bool UsesTimer() const { return timer.useTimer; }
    float GetLevelTimeDelta(int index) const { return timer.GetLevelTimeDelta(index); }
    void UpdateValuesFromRemoteConfig();

    std::string SaveId() const override { return "campaign_manager"; }
    Json Save() const override;

    // Development aids: play the current level, solve the next twenty unplayed, sort the records by chunk.
    void TestNextLevel();
    void RunTest1();
    void OrderLists();
    // The campaign keeps no chunks, levels or log of its own: the level data and the statistics have those.
    static const QDCampaignChunk* GetChunk(int /*index*/) { return nullptr; }
    static const QDCampaignLevel* GetLevel(int /*index*/) { return nullptr; }
    static void Log(bool /*success*/, float /*time*/) {}

private:
    void OnCreateInstance() override;
    void OnStart() override;
    void LoadSave();

    void MakeCurrent(int levelIndex);
    CampaignChunkProgress& RecordOf(int chunkIndex);

    void StartLevel(const QDCampaignLevel& level);
    void StartBonusLevel(const QDCampaignLevel& level);
    void StartEitherKind(const QDCampaignLevel& level);
    void Play(const std::shared_ptr<QDCampaignLevel>& level, GAME_MODE mode);
    WhatFollows OnCampaignLevelFinished(const std::shared_ptr<QDCampaignLevel>& level,
                                        const GameEventArgs& result);
    FinishPopup OnLevelWon(const std::shared_ptr<QDCampaignLevel>& level, float time);
    TimeOutPopup OnLevelLost(const std::shared_ptr<QDCampaignLevel>& level, float time);
    void UpdateResult(const QDCampaignLevel& level, float time);

    // In the order they were begun.
    std::vector<CampaignChunkProgress> campaignProgress;
    std::shared_ptr<QDCampaignChunk> currentChunk;
    std::shared_ptr<QDCampaignLevel> currentLevel;
    std::shared_ptr<QDCampaignLevel> playingLevel;
    CampaignTimer timer;
    GameWatcher game;
};

}  // namespace quendale
