/*
 * Works out the next campaign level from a list of records, one per chunk begun, and that list is
 * all that is saved here. Init loads it, stands on level 0 and lets ChooseNextLevel move past what
 * is solved; after a win the same method moves on from the updated list. MakeCurrent keeps the
 * current level and its chunk in step. Remote settings go to the timer at the start and again at
 * each update.
 */
#include "game/modes/campaign/campaign_manager.h"

#include <algorithm>

#include "game/config/firebase_macros.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/puzzle/digit_table.h"
#include "game/puzzle/puzzle_hooks.h"
#include "game/puzzle/qd_data.h"

namespace quendale {
namespace {

constexpr char kProgressKey[] = "campaign_progress";

// The index of the level that follows the last one solved in that record.
int LevelAfter(const CampaignChunkProgress& record) {
    // In a chunk of levels 20 to 29, ten solved give 30. With fewer, the last one solved counts:
    // after 23 comes 24. An empty record, or an ID for which the chunk has no level, gives 20.
    const auto chunk = LevelData().GetChunk(record.chunkIndex);
    const auto [first, last] = chunk->GetLevelStartEnd();
    if (std::ssize(record.solvedLevels) >= chunk->GetLevelsCount()) return last + 1;

    const auto latest =
        record.solvedLevels.empty() ? nullptr : chunk->GetLevel(record.solvedLevels.back().ID);
    return latest ? latest->index + 1 : first;
}

}  // namespace

void CampaignManager::OnCreateInstance() {
    puzzleHooks->levelTimeDelta = [](int index) { return Instance().GetLevelTimeDelta(index); };
    puzzleHooks->levelSolvedTime = [](const QDCampaignLevel& level) {
        return Instance().GetLevelSolvedTime(level);
    };
}

void CampaignManager::OnStart() {
    SaveManager::Instance()->Register(*this);
    GameManager::Instance().rules.campaignUsesTimer = [] { return Instance().UsesTimer(); };
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &CampaignManager::UpdateValuesFromRemoteConfig);
}

void CampaignManager::Init() {
    timer.SetDefaultValues();
    // Before anything else can fail: the next save writes whatever is here over the stored progress.
    LoadSave();
    // ChooseNextLevel reads currentLevel straight away, so one must be set before it runs.
    MakeCurrent(0);
    ChooseNextLevel();

    UpdateValuesFromRemoteConfig();
    timer.CreateCurve();
}

// An update during a session can switch the clock on or off at once, as UsesTimer reads the flag
// directly.
void CampaignManager::UpdateValuesFromRemoteConfig() {
    std::string settings;
    RemoteConfig::GetRemoteValue(FirebaseMacros::REMOTE_CONFIG_CAMPAIGN_SETTINGS, settings);
    timer.Read(settings);
}

Json CampaignManager::Save() const {
    Json texts = Json::array();
    for (const CampaignChunkProgress& record : campaignProgress) texts.push_back(record.ToJson());
    return {{kProgressKey, texts}};
}

void CampaignManager::LoadSave() {
    const std::optional<SaveNode> saved = SaveManager::LoadSave(*this);
    if (!saved) return;
    // A text that cannot be read costs only its own record. Records are appended, so a second load
    // would double them.
    for (const std::string& text : (*saved)[kProgressKey].AsTexts()) {
        if (CampaignChunkProgress record; record.FromJson(text))
            campaignProgress.push_back(std::move(record));
    }
}

float CampaignManager::GetLevelSolvedTime(const QDCampaignLevel& level) const {
    for (const CampaignChunkProgress& record : campaignProgress) {
        // The ID may stand in either list. The larger value is the solved time, as an unsolved one
        // is negative.
        const float time = std::max(record.GetLevelTime(level.ID), record.GetBonusLevelTime(level.ID));
        if (time >= 0) return time;
    }
    return CampaignChunkProgress::kUnsolved;
}

const CampaignChunkProgress* CampaignManager::GetChunkProgress(int chunkIndex) const {
    const auto found = std::ranges::find(campaignProgress, chunkIndex, &CampaignChunkProgress::chunkIndex);
    return found == campaignProgress.end() ? nullptr : &*found;
}

CampaignChunkProgress& CampaignManager::RecordOf(int chunkIndex) {
    const auto found = std::ranges::find(campaignProgress, chunkIndex, &CampaignChunkProgress::chunkIndex);
    // Adding a record can move the whole vector, so references and pointers taken earlier no
    // longer hold.
    return found == campaignProgress.end() ? campaignProgress.emplace_back(chunkIndex) : *found;
}

std::string CampaignManager::GetCurrentCategoryName() const {
    return currentChunk && currentChunk->Category ? currentChunk->Category->GetName() : "";
}

void CampaignManager::ChooseNextLevel() {
    const auto isSolved = [this] { return GetLevelSolvedTime(*currentLevel) >= 0; };
    // A solved level proves that there is a record, so back() is never asked of an empty list. If
    // the record of levels 0 to 9 was lost and played again while 10 to 24 are solved, this goes
    // to 10 and the loop steps on to 25.
    if (isSolved()) MakeCurrent(LevelAfter(campaignProgress.back()));
    // After a record was lost and its chunk played again, the road ahead is solved for a long way.
    while (isSolved()) MakeCurrent(currentLevel->index + 1);
}

void CampaignManager::MakeCurrent(int levelIndex) {
    const int chunkIndex = DigitTable::NormalLevels().ChunkOf(levelIndex);
    if (!currentChunk || currentChunk->index != chunkIndex) currentChunk = LevelData().GetChunk(chunkIndex);
    currentLevel = currentChunk->GetLevel(levelIndex, true);
}

void CampaignManager::TestNextLevel() {
    ChooseNextLevel();
    StartLevel(*currentLevel);
}

// Writes times of 1 to 20 seconds straight into the records, so no coins, statistics or popups
// follow.
void CampaignManager::RunTest1() {
    constexpr int kLevels = 20;
    for (int seconds = 1; seconds <= kLevels; ++seconds) {
        UpdateResult(*currentLevel, static_cast<float>(seconds));
        ChooseNextLevel();
    }
}

void CampaignManager::OrderLists() {
    // Afterwards back(), where ChooseNextLevel starts from, is the highest chunk and not the last
    // one begun.
    std::ranges::stable_sort(campaignProgress, {}, &CampaignChunkProgress::chunkIndex);
}

}  // namespace quendale
