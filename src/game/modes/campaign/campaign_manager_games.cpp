#include <cstdint>
#include <optional>

#include "game/config/analytics_manager.h"
#include "game/config/sound_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/game_result.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/progress_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

constexpr float kPrizeDelay = 2;
constexpr float kFinishAfterPrizeDelay = 0.25f;
constexpr float kTimeOutPopupDelay = 1;
constexpr int kBonusLevelStars = 3;

bool IsBonus(const QDCampaignLevel& level) {
    return level.Type == GAME_TYPE::BONUS;
}

void LogGame(const QDCampaignLevel& level, float time, bool won, int stars) {
    StatisticsManager::Instance()->LogGameInfo(level.ID, level.Category->ID, WholeMilliseconds(time), won,
                                               stars);
}

}  // namespace

void CampaignManager::OnLevelSelected(const QDCampaignLevel& level, bool bonusOK) {
    console::Info("level {} - {} selected", level.index, level.ID);
    const bool open =
        IsBonus(level) ? bonusOK : level.index == currentLevel->index || GetLevelSolvedTime(level) > 0;
    if (open) {
        StartLevel(level);
    } else {
        SoundManager::Instance().Play(SOUND_ID::LEVEL_LOCKED);
    }
}

void CampaignManager::StartLevel(const QDCampaignLevel& level) {
    // Built anew, as its words follow the player's language and its time limit follows the curve.
    const bool bonus = IsBonus(level);
    const auto fresh = bonus ? LevelData().GetBonusLevel(level.index) : LevelData().GetLevel(level.index);
    if (!fresh->Board) return console::Error("Level {} has no category to take its words from", fresh->ID);
    console::Info("Chunk ({},{})({},{})", currentChunk->index, currentChunk->ID, fresh->index, fresh->ID);

    playingLevel = fresh;
    SoundManager::Instance().Play(SOUND_ID::LEVEL_START);
    game.Start(fresh->Board, bonus ? GAME_MODE::CAMPAIGN_BONUS : GAME_MODE::CAMPAIGN,
               [this, fresh](const GameEventArgs& result) {
                   if (result.success) {
                       OnLevelWon(fresh, result.time);
                   } else {
                       OnLevelLost(fresh, result.time);
                   }
                   OnLevelSolved->Raise();
               });
}

void CampaignManager::OnLevelWon(const std::shared_ptr<QDCampaignLevel>& level, float time) {
    console::Info("Level index: {} - {}", level->index, level->index % 10);
    const std::shared_ptr<QDCampaignChunk> chunk = currentChunk;
    const bool completesChunk = chunk->IsLastLevel(*level);
    const int stars = level->GetStars(time);
    const UIFinishPopupData data{.type = FINISH_FROM::CAMPAIGN,
                                 .boardID = level->ID,
                                 .categoryID = level->Category->ID,
                                 .timeReadable = ReadableTime(time),
                                 .nStars = IsBonus(*level) ? kBonusLevelStars : stars,
                                 .transactionID = UpdateResult(*level, time),
                                 .isLastLevel = completesChunk};
    // At once, whatever becomes of the popup. So a chunk is completed, and its prize paid, only once.
    ChooseNextLevel();
    LogGame(*level, time, true, stars);

    const FinishChoices choices{.next = [this] { StartLevel(*currentLevel); },
                                .retry = [this, level] { StartLevel(*level); }};
    const auto afterPrize = [=, this] { ShowFinishPopup(game, data, choices, kFinishAfterPrizeDelay); };
    if (!completesChunk || !AwardPrize(*chunk, afterPrize)) ShowFinishPopup(game, data, choices);

    SaveManager::Instance()->ForceSaveNow();
    GameAnalytics().LogCheckpoint(FirebaseMacros::CHECKPOINT::LEVEL, level->index + 1);
}

void CampaignManager::OnLevelLost(const std::shared_ptr<QDCampaignLevel>& level, float time) {
    LogGame(*level, time, false, 0);
    const auto retry = [this, level] { StartLevel(*level); };
    ShowTimeOutPopup(game, retry, kTimeOutPopupDelay);
}

// The time is noted before the coins are paid, since paying saves the game.
int CampaignManager::UpdateResult(QDCampaignLevel& level, float time) {
    CampaignChunkProgress& current = RecordOf(currentChunk->index);
    const float best = GetLevelSolvedTime(level);
    const bool replay = best >= 0;
    if (replay) {
        for (CampaignChunkProgress& record : campaignProgress) record.UpdateValue(level.ID, time);
    } else if (IsBonus(level)) {
        RecordOf(QDData::GetChunckIndexFromBonusLevelID(level.ID))
            .solvedBonusLevels.push_back({level.ID, time});
    } else {
        current.solvedLevels.push_back({level.ID, time});
    }

    CoinsManager& wallet = CoinsManager::Instance();
    if (IsBonus(level))
        return replay ? CoinsManager::kNoTransaction : wallet.AddCoins(*CoinsManager::coinsPerBonusLevel);
    const int newStars = level.GetStars(time) - (replay ? level.GetStars(best) : 0);
    if (newStars <= 0) return CoinsManager::kNoTransaction;
    return wallet.AddCoins(std::int64_t{newStars} * *CoinsManager::coinsPerLevelStar);
}

bool CampaignManager::AwardPrize(const QDCampaignChunk& chunk, std::function<void()> afterwards) {
    const auto celebrate = [&](OVERLAY overlay, const TrophyPrize& prize) {
        const int transaction = CoinsManager::Instance().AddCoins(prize.reward);
        game.AfterResult(kPrizeDelay, [=] {
            ScreenManager::Instance().ShowOverlay(transaction, overlay, afterwards, prize.trophyIndex,
                                                  prize.stars - 1);
        });
    };

    const ProgressManager& progress = ProgressManager::Instance();
    if (const std::optional<TrophyPrize> trophy = progress.ShouldHaveTrophyPrize(&chunk)) {
        celebrate(OVERLAY::CAMPAIGN_TROPHY, *trophy);
        return true;
    }
    if (const std::optional<int> coins = progress.ShouldHaveCheckpointPrize(&chunk)) {
        console::Info("SHOULD COLLECT CHECKPOINT");
        celebrate(OVERLAY::CAMPAIGN_CHECKPOINT, {.reward = *coins});
        return true;
    }
    return false;
}

}  // namespace quendale
