/*
 * Takes a campaign game from the choice of a level to its result. OnLevelSelected decides whether
 * the level may be played, StartLevel or StartBonusLevel fetches it, and Play hands its board to
 * the watcher with a callback that carries the same level. A win is recorded, moves the road on,
 * is paid and then saved before its popup is returned; a loss is only logged. The buttons of both
 * popups lead back to the same start methods.
 */
#include <cstdint>
#include <optional>

#include "game/config/analytics_manager.h"
#include "game/config/sound_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/result_time.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/progress_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

constexpr float kTimeOutPopupDelay = 1;
// Shown for a bonus level whatever its time, as its pay is one fixed sum and does not depend on
// stars.
constexpr int kBonusLevelStars = 3;

bool IsBonus(const QDCampaignLevel& level) {
    return level.Type == GAME_TYPE::BONUS;
}

void LogGame(const QDCampaignLevel& level, float time, bool won, int stars) {
    StatisticsManager::Instance()->LogGameInfo(level.ID, level.Category->ID, WholeMilliseconds(time), won,
                                               stars);
}

// Pays what this time adds to the best one before it. Returns the transaction, if there is one.
int PayForLevel(QDCampaignLevel& level, float time, float bestBefore) {
    CoinsManager& wallet = CoinsManager::Instance();
    // Unsolved is negative, so even a best time of 0 makes this a replay.
    const bool replay = bestBefore >= 0;
    if (IsBonus(level)) {
        return replay ? CoinsManager::kNoTransaction : wallet.AddCoins(*CoinsManager::coinsPerBonusLevel);
    }
    // Two stars before and three now pay for one. A first win with three pays for all three. A
    // replay that is no better comes to zero or less and makes no transaction.
    const std::int64_t newStars = level.GetStars(time) - (replay ? level.GetStars(bestBefore) : 0);
    return newStars > 0 ? wallet.AddCoins(newStars * *CoinsManager::coinsPerLevelStar)
                        : CoinsManager::kNoTransaction;
}

std::optional<PrizeOverlay> PayPrize(const QDCampaignChunk& chunk) {
    const ProgressManager& progress = ProgressManager::Instance();
    CoinsManager& wallet = CoinsManager::Instance();
    // The trophy is asked for first and returns at once, so one call never pays both prizes.
    if (const std::optional<TrophyPrize> trophy = progress.ShouldHaveTrophyPrize(&chunk)) {
        return PrizeOverlay{.overlay = OVERLAY::CAMPAIGN_TROPHY,
                            .transactionID = wallet.AddCoins(trophy->reward),
                            .trophyIndex = trophy->trophyIndex,
                            .stars = trophy->stars - 1};
    }
    if (const std::optional<int> coins = progress.ShouldHaveCheckpointPrize(&chunk)) {
        console::Info("SHOULD COLLECT CHECKPOINT");
        return PrizeOverlay{.overlay = OVERLAY::CAMPAIGN_CHECKPOINT,
                            .transactionID = wallet.AddCoins(*coins)};
    }
    return std::nullopt;
}

}  // namespace

void CampaignManager::OnLevelSelected(const QDCampaignLevel& level, bool bonusOK) {
    console::Info("level {} - {} selected", level.index, level.ID);
    // For a bonus level the caller's word alone decides. Its index is not compared with the
    // current level's, because it is looked up among the bonus levels.
    const bool open =
        IsBonus(level) ? bonusOK : level.index == currentLevel->index || GetLevelSolvedTime(level) > 0;
    if (open) {
        StartEitherKind(level);
    } else {
        SoundManager::Instance().Play(SOUND_ID::LEVEL_LOCKED);
    }
}

// A level is built anew for each game, as its words follow the player's language and its limit the curve.
void CampaignManager::StartLevel(const QDCampaignLevel& level) {
    Play(LevelData().GetLevel(level.index), GAME_MODE::CAMPAIGN);
}

void CampaignManager::StartBonusLevel(const QDCampaignLevel& level) {
    Play(LevelData().GetBonusLevel(level.index), GAME_MODE::CAMPAIGN_BONUS);
}

void CampaignManager::StartEitherKind(const QDCampaignLevel& level) {
    IsBonus(level) ? StartBonusLevel(level) : StartLevel(level);
}

void CampaignManager::Play(const std::shared_ptr<QDCampaignLevel>& level, GAME_MODE mode) {
    // Leaves before playingLevel changes or the start sound plays, so a level without a board does
    // not disturb what was there.
    if (!level->Board) return console::Error("Level {} has no category to take its words from", level->ID);
    console::Info("Chunk ({},{})({},{})", currentChunk->index, currentChunk->ID, level->index, level->ID);

    playingLevel = level;
    SoundManager::Instance().Play(SOUND_ID::LEVEL_START);
    // The callback shares ownership of the level, which therefore lives until its result has been
    // handled.
    game.Start(level->Board, mode,
               [this, level](const GameEventArgs& result) { return OnCampaignLevelFinished(level, result); });
}

WhatFollows CampaignManager::OnCampaignLevelFinished(const std::shared_ptr<QDCampaignLevel>& level,
                                                     const GameEventArgs& result) {
    // Worked out before the event is raised, so after a win the listeners find the new record and
    // the next level already in place.
    WhatFollows follows = result.success ? WhatFollows(OnLevelWon(level, result.time))
                                         : WhatFollows(OnLevelLost(level, result.time));
    OnLevelSolved->Raise();
    return follows;
}

FinishPopup CampaignManager::OnLevelWon(const std::shared_ptr<QDCampaignLevel>& level, float time) {
    console::Info("Level index: {} - {}", level->index, level->index % 10);
    // Held here because ChooseNextLevel may put another chunk into currentChunk, while the prize
    // belongs to this one.
    const std::shared_ptr<QDCampaignChunk> chunk = currentChunk;
    const bool completesChunk = chunk->IsLastLevel(*level);
    // Must be read before UpdateResult. Afterwards the new time would be compared with itself, and
    // no stars would be paid.
    const float bestBefore = GetLevelSolvedTime(*level);
    const int stars = level->GetStars(time);

    UpdateResult(*level, time);
    // At once, whatever becomes of the popup. So a chunk is completed, and its prize paid, only once.
    ChooseNextLevel();

    // Paid in the order they are shown, or the counter would run backwards: a level-up, the prize, the stars.
    LogGame(*level, time, true, stars);
    const std::optional<PrizeOverlay> prize = completesChunk ? PayPrize(*chunk) : std::nullopt;
    // PayForLevel runs while these fields are filled in, which puts the stars after the prize.
    UIFinishPopupData data{.type = FINISH_FROM::CAMPAIGN,
                           .boardID = level->ID,
                           .categoryID = level->Category->ID,
                           .timeReadable = ReadableTime(time),
                           .nStars = IsBonus(*level) ? kBonusLevelStars : stars,
                           .transactionID = PayForLevel(*level, time, bestBefore),
                           .isLastLevel = completesChunk};

    // Comes after the last payment, so this save covers the progress and the coins together.
    SaveManager::Instance()->ForceSaveNow();
    GameAnalytics().LogCheckpoint(FirebaseMacros::CHECKPOINT::LEVEL, level->index + 1);
    // Next looks up currentLevel when it is pressed; retry holds on to the level just played.
    return {.data = std::move(data),
            .choices = {.next = [this] { StartLevel(*currentLevel); },
                        .retry = [this, level] { StartEitherKind(*level); }},
            .prize = prize};
}

TimeOutPopup CampaignManager::OnLevelLost(const std::shared_ptr<QDCampaignLevel>& level, float time) {
    LogGame(*level, time, false, 0);
    return {.retry = [this, level] { StartEitherKind(*level); }, .delay = kTimeOutPopupDelay};
}

void CampaignManager::UpdateResult(const QDCampaignLevel& level, float time) {
    // Done for replays too, which may leave an empty record behind. LevelAfter answers that one
    // with the first level of its chunk.
    CampaignChunkProgress& current = RecordOf(currentChunk->index);
    // A replayed level can belong to any earlier chunk, so the records are tried in turn until one
    // takes the time.
    for (CampaignChunkProgress& record : campaignProgress) {
        if (record.UpdateValue(level.ID, time)) return;
    }
    if (IsBonus(level)) {
        // This may add a record and move the others, so `current` must not be used after it.
        RecordOf(QDData::GetChunckIndexFromBonusLevelID(level.ID))
            .solvedBonusLevels.push_back({level.ID, time});
    } else {
        current.solvedLevels.push_back({level.ID, time});
    }
}

}  // namespace quendale
