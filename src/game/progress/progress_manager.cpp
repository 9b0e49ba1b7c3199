/*
 * Derives levels from the win counts in the statistics and pays coins when one changes. The
 * built-in tables are read at creation; Init then applies the remote ones, loads the saved prizes
 * and takes the current levels as baselines. From then on each statistics update compares fresh
 * levels with those baselines, and a difference leads to Reward. Campaign prizes take another
 * path: they are looked up by level range and noted in two ledgers, which are saved with the
 * migration mark.
 */
#include "game/progress/progress_manager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/config/firebase_macros.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/config/remote_config_vars.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/digit_table.h"
#include "game/puzzle/qd_data.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;

constexpr float kCoinFlightDelay = 1;
constexpr float kMigrationSaveDelay = 1;

const StatisticsData& Statistics() {
    return StatisticsManager::Instance()->StatsData();
}

// Clamps the index to the entries: with four of them, 7 gives the last and -1 the first. The
// negative case is removed before the cast, which would otherwise make it huge. An empty list
// makes `at` throw.
template <class Entry>
const Entry& NearestEntry(const std::vector<Entry>& entries, int index) {
    return entries.at(std::min(static_cast<std::size_t>(std::max(index, 0)), entries.size() - 1));
}

// Moves the baseline to the level, and says whether that was a change.
bool Reach(int& baseline, int level) {
    // The new level is stored in the same step as the comparison, so asking again with the same
    // level answers false and nothing is paid twice.
    return std::exchange(baseline, level) != level;
}

}  // namespace

void ProgressManager::OnCreateInstance() {
    // The built-in tables stand until a remote one is accepted.
    for (const auto& variable : *RemoteConfigVarString) ProcessTable(variable.key, variable.defaultValue);
}

void ProgressManager::OnStart() {
    if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &ProgressManager::SetupMetrics);
    StatisticsManager::OnStatisticsUpdated->Subscribe(*this, &ProgressManager::OnStatisticsUpdate);
}

// The order matters: the baselines of SetupInitialData are worked out from the tables, so the
// remote ones have to be in place before it runs.
void ProgressManager::Init() {
    SetupMetrics();
    LoadSave();
    SetupInitialData();
}

void ProgressManager::SetupMetrics() {
    for (const char* key :
         {REMOTE_CONFIG_PROGRESS_CATEGORY, REMOTE_CONFIG_PROGRESS_GAME_MODE, REMOTE_CONFIG_PROGRESS_PLAYER}) {
        // A key without a remote value is passed over, which leaves its table with the rows it
        // has.
        if (std::string text; RemoteConfig::GetRemoteValue(key, text)) ProcessTable(key, text);
    }
}

// A key that is none of the three has no effect, which lets OnCreateInstance pass in the whole
// list of text variables.
void ProgressManager::ProcessTable(std::string_view key, std::string_view text) {
    if (key == REMOTE_CONFIG_PROGRESS_CATEGORY) categoryProgress.Process(text);
    if (key == REMOTE_CONFIG_PROGRESS_GAME_MODE) gameProgress.Process(text);
    if (key == REMOTE_CONFIG_PROGRESS_PLAYER) playerProgress.Process(text);
}

// Pays nothing. It notes the levels that the loaded wins already give, so that the first update
// after the start does not reward them again.
void ProgressManager::SetupInitialData() {
    tempPlayerLevel = GetPlayerLevel();
    tempClassicLevel = GetGameProgress(GAME_PROGRESS_MODES::CLASSIC).level;
    tempMessageLevel = GetGameProgress(GAME_PROGRESS_MODES::MESSAGE).level;
    for (const auto& category : LevelData().GetCategories())
        tempCategoryLevels[category->ID] = GetMedalLevel(category->ID);
}

const TrophyInfo& ProgressManager::GetTrophyInfo(int trophyIndex) const {
    return NearestEntry(trophiesInfo, trophyIndex);
}

const MedalInfo& ProgressManager::GetMedalInfo(int level) const {
    // Level 1 is entry 0. Level 0, which is no medal yet, is clamped to that same entry.
    return NearestEntry(medalInfo, level - 1);
}

std::optional<TrophyPrize> ProgressManager::ShouldHaveTrophyPrize(int levelStart, int levelEnd) const {
    return gameProgress.ShouldHaveTrophy(levelStart, levelEnd);
}

std::optional<TrophyPrize> ProgressManager::ShouldHaveTrophyPrize(const QDCampaignChunk* chunk) const {
    if (!chunk) return std::nullopt;
    const auto [first, last] = chunk->GetLevelStartEnd();
    // The chunk counts its levels from 0 and the prize lookup from 1, so a chunk from 0 to 9 is
    // asked about as 1 to 10.
    return ShouldHaveTrophyPrize(first + 1, last + 1);
}

std::optional<int> ProgressManager::ShouldHaveCheckpointPrize(int levelStart, int levelEnd) const {
    return gameProgress.ShouldHaveCheckpoint(levelStart, levelEnd);
}

std::optional<int> ProgressManager::ShouldHaveCheckpointPrize(const QDCampaignChunk* chunk) const {
    if (!chunk) return std::nullopt;
    const auto [first, last] = chunk->GetLevelStartEnd();
    return ShouldHaveCheckpointPrize(first + 1, last + 1);
}

// Only records the prize and asks for a save; no coins are added here.
void ProgressManager::CollectTrophy(int chunkIndex, int reward) {
    trophiesData.Collect(chunkIndex, reward);
    NoteRecord();
}

void ProgressManager::CollectCheckpoint(int chunkIndex, int reward) {
    checkpointsData.Collect(chunkIndex, reward);
    NoteRecord();
}

LevelProgress ProgressManager::GetPlayerProgress() const {
    // Wins of all modes and categories count towards the player's level.
    return playerProgress.GetLevelProgress(Statistics()._TotalGamesWon);
}

StarProgress ProgressManager::GetGameProgress(GAME_PROGRESS_MODES mode) const {
    switch (mode) {
        case GAME_PROGRESS_MODES::CAMPAIGN:
            return gameProgress.GetCampaignProgress(Statistics().GamesWon(GAME_MODE::CAMPAIGN));
        case GAME_PROGRESS_MODES::CLASSIC:
            return gameProgress.GetClassicProgress(Statistics().GamesWon(GAME_MODE::CLASSIC));
        case GAME_PROGRESS_MODES::MESSAGE:
            return gameProgress.GetMessageProgress(Statistics().GamesWon(GAME_MODE::MESSAGE));
    }
    // Reached only by a value outside the enum, which gets an empty progress.
    return {};
}

std::string_view ProgressManager::GetModeKey(GAME_PROGRESS_MODES mode) {
    switch (mode) {
        case GAME_PROGRESS_MODES::CAMPAIGN: return "PROGRESS_GAME_CAMPAIGN";
        case GAME_PROGRESS_MODES::CLASSIC: return "PROGRESS_GAME_CLASSIC";
        case GAME_PROGRESS_MODES::MESSAGE: return "PROGRESS_GAME_MESSAGE";
    }
    return {};
}

LevelProgress ProgressManager::GetCategoryProgress(std::string_view categoryID) const {
    // A category that the statistics do not know has 0 wins, and so stands at the start of the
    // table.
    return categoryProgress.GetLevelProgress(Statistics().GamesWon(categoryID));
}

int ProgressManager::GetMedalLevel(std::string_view categoryID) const {
    return categoryProgress.GetMedalLevel(Statistics().GamesWon(categoryID));
}

// Runs after wins and losses alike; a loss adds no win, so by itself it moves no level. A campaign
// game can raise the category medal and the player level, but no mode trophy is checked for it.
void ProgressManager::OnStatisticsUpdate(const std::string& categoryID, GAME_MODE gameMode) {
    CheckCategoryMedal(categoryID);
    CheckPlayerLevel();
    if (gameMode == GAME_MODE::MESSAGE) CheckModeTrophy(GAME_PROGRESS_MODES::MESSAGE);
    if (gameMode == GAME_MODE::CLASSIC) CheckModeTrophy(GAME_PROGRESS_MODES::CLASSIC);
}

void ProgressManager::CheckCategoryMedal(const std::string& categoryID) {
    const auto category = LevelData().GetCategory(categoryID);
    const int level = GetMedalLevel(categoryID);
    // The category is tested first, so an unknown ID never reaches the map, where the brackets
    // would add an entry for it.
    if (!category || !Reach(tempCategoryLevels[categoryID], level)) return;
    Reward(
        categoryProgress.GetRewardForLevel(level),
        Marked(Localized("STATS_CONGRATULATIONS"), "!") + "\n" +
            Localized("MESSAGE_CATEGOTY_MEDAL_UP", Localized(GetMedalInfo(level).key), category->GetName()));
}

void ProgressManager::CheckPlayerLevel() {
    const int level = GetPlayerLevel();
    if (!Reach(tempPlayerLevel, level)) return;
    // The reward is looked up by the level counted from 0, while the message shows it from 1:
    // level 4 is announced as 5.
    Reward(playerProgress.GetRewardForLevel(level), Marked(Localized("STATS_CONGRATULATIONS"), "!") + "\n" +
                                                        Localized("MESSAGE_PLAYER_LEVEL_UP", level + 1));
}

// Expects CLASSIC or MESSAGE, since whatever is not CLASSIC is handled with the message baseline
// and rewards.
void ProgressManager::CheckModeTrophy(GAME_PROGRESS_MODES mode) {
    const bool classic = mode == GAME_PROGRESS_MODES::CLASSIC;
    const int level = GetGameProgress(mode).level;
    // The choice yields a reference to one of the two members, so Reach updates the baseline
    // itself and not a copy.
    if (!Reach(classic ? tempClassicLevel : tempMessageLevel, level)) return;
    Reward(
        classic ? gameProgress.GetRewardForClassicLevel(level) : gameProgress.GetRewardForMessageLevel(level),
        Localized(GetModeKey(mode)) + "\n" + Localized("STATS_CONGRATULATIONS") + ", " +
            Localized("MESSAGE_PLAYER_LEVEL_UP", level));
}

// The coins are added at once and only their animation waits. The delayed call outlives this one,
// so it holds the transaction and the panel by value.
void ProgressManager::Reward(int coins, const std::string& message) {
    const int transaction = CoinsManager::Instance().AddCoins(coins);
    ScreenManager& screens = ScreenManager::Instance();
    screens.ShowMessage(message);
    const Ref<SceneObject> toast = screens.messageView->panel;
    ComponentExt::DelayedInvoke(
        *this, [transaction, toast] { CoinsManager::Instance().StartAnimation(transaction, toast); },
        kCoinFlightDelay);
}

int ProgressManager::MigrateData(int currentChunkIndex) {
    StatisticsManager& statistics = *StatisticsManager::Instance();
    // Older records may lack a category, so these are filled in and the figures recounted first.
    statistics.UpdateCategoryData();
    console::Error("Migrate Data");

    const DigitTable& levels = DigitTable::NormalLevels();
    std::int64_t coins = 0;
    for (int chunk = 0; statistics.IsLoaded() && chunk <= currentChunkIndex; ++chunk) {
        // Level numbers, which count from 1 as at the win of a chunk, so that each prize goes to the chunk
        // whose win would have paid it.
        const int first = levels.FirstIndexOf(chunk) + 1;
        // Both ends are included: a chunk whose first index is 20 and which has 10 levels covers
        // 21 to 30.
        const int last = first + levels.CountIn(chunk) - 1;
        // A chunk gets one prize at most: the checkpoint is only looked up where there is no
        // trophy.
        if (const auto trophy = ShouldHaveTrophyPrize(first, last)) {
            trophiesData.AppendCollected(chunk, trophy->reward);
            coins += trophy->reward;
        } else if (const auto checkpoint = ShouldHaveCheckpointPrize(first, last)) {
            checkpointsData.AppendCollected(chunk, *checkpoint);
            coins += *checkpoint;
        }
    }
    // Set before the save is requested, so that the mark and the prizes belong to the same state.
    // From here on NeedsMigration answers false.
    dataProcessed = VERSION;
    NoteRecord();
    ComponentExt::DelayedInvoke(
        *this, [] { SaveManager::Instance()->ForceSaveNow(); }, kMigrationSaveDelay);
    // The sum is kept in 64 bits and cut to the range of int, so large rewards cannot wrap into a
    // negative payment.
    return static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

Json ProgressManager::Save() const {
    // LoadSave reads these same three keys, so a renamed key has to change in both places.
    return {{"data_processed", dataProcessed},
            {"trophies", trophiesData.ToTexts()},
            {"checkpoints", checkpointsData.ToTexts()}};
}

void ProgressManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    // Without a record the mark stays 0, so NeedsMigration answers true.
    if (!record) return;
    dataProcessed = (*record)["data_processed"].AsInt();
    trophiesData.Load((*record)["trophies"]);
    checkpointsData.Load((*record)["checkpoints"]);
}

void ProgressManager::NoteRecord() const {
    if (SaveManager* saves = SaveManager::Instance()) saves->Save(*this);
}

}  // namespace quendale
