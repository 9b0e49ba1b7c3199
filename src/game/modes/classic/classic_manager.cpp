/*
 * Keeps which categories are unlocked, sells the locked ones and runs the random boards played in
 * them. Init builds the table from the level data, the save and the free list, in that order.
 * UnlockCategory changes it later, and Save writes it out whole. A game goes from StartGame
 * through Play to its popup, whose buttons lead back to one of those two.
 */
#include "game/modes/classic/classic_manager.h"

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config.h"
#include "game/modes/random_board.h"
#include "game/modes/result_time.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/wallet/coins_manager.h"
#include "platform/text.h"

namespace quendale {

void ClassicManager::OnCreateInstance() {
    SaveManager::Instance()->Register(*this);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &ClassicManager::UpdateValuesFromRemoteConfig);
}

// Each step overrules the one before: all known categories start locked, the save opens those it
// has as unlocked, and the free ones are opened last. As the table is saved whole, a category that
// was free once stays open after it leaves the free list.
void ClassicManager::Init() {
    categoryStatus.Clear();
    for (const auto& category : LevelData().GetCategories()) categoryStatus[category->ID] = false;
    LoadSave();
    for (const std::string& id : initialCategories) categoryStatus[id] = true;
}

bool ClassicManager::IsLocked(const std::string& id) const {
    // Find adds nothing for an unknown ID, whereas the brackets used elsewhere create an entry.
    const bool* unlocked = categoryStatus.Find(id);
    return !unlocked || !*unlocked;
}

bool ClassicManager::CanUnlockCategory(const std::string& id) const {
    // IsLocked is also true for an unknown ID, so the table has to be asked separately.
    return categoryStatus.ContainsKey(id) && IsLocked(id) && CoinsManager::Instance().CanUnlockCategory();
}

bool ClassicManager::UnlockCategory(const std::string& id) {
    // An open category ends here too, so nobody pays for it twice.
    if (!categoryStatus.ContainsKey(id) || !IsLocked(id)) return false;

    // Paying saves everything, so the category is unlocked first and stored together with its price. The
    // wallet's answer decides whether it is paid, not a look at the balance before it.
    categoryStatus[id] = true;
    CoinsManager& wallet = CoinsManager::Instance();
    const int payment = wallet.UnlockCategory();
    if (payment == CoinsManager::kNoTransaction) {
        categoryStatus[id] = false;
        return false;
    }
    wallet.StartAnimation(payment);
    // The table may hold an ID that the level data lacks. Then only the log entry is left out and
    // the purchase stands.
    if (const auto category = LevelData().GetCategory(id))
        GameAnalytics().LogCategoryUnlock(category->GetFirebaseName());
    return true;
}

void ClassicManager::StartGame(std::shared_ptr<const QDCategory> category, const BoardDificulty& difficulty) {
    const std::shared_ptr<QDBoard> board = RandomBoard(std::move(category), difficulty);
    // Category 2 with difficulty 3 gives CLASSIC_2_3. The category is read from the board because
    // the parameter has been moved away.
    board->ID = fmt::format("CLASSIC_{}_{}", board->Category->ID, difficulty.ID);
    Play(board);
}

void ClassicManager::Play(const std::shared_ptr<QDBoard>& board) {
    watcher.Start(board, GAME_MODE::CLASSIC, [this, board](const GameEventArgs& result) {
        return OnClassicLevelCompleted(board, result);
    });
}

FinishPopup ClassicManager::OnClassicLevelCompleted(const std::shared_ptr<QDBoard>& board,
                                                    const GameEventArgs& result) {
    StatisticsManager::Instance()->LogGameInfo(board->ID, board->Category->ID, WholeMilliseconds(result.time),
                                               true, 0);
    // Next draws a new board of the same category and difficulty, while retry plays this very
    // board again.
    return {.data = {.type = FINISH_FROM::CLASSIC,
                     .categoryID = board->Category->ID,
                     .dificultyTag = board->Difficulty->tag,
                     .timeReadable = ReadableTime(result.time)},
            .choices = {.next = [this, board] { StartGame(board->Category, *board->Difficulty); },
                        .retry = [this, board] { Play(board); }}};
}

void ClassicManager::UpdateValuesFromRemoteConfig() {
    std::string ids;
    RemoteConfig::GetRemoteValue(FirebaseMacros::REMOTE_CONFIG_INIT_CATEGORIES_FREE, ids);
    // Replaces the whole list; "1,,2" gives 1 and 2.
    initialCategories = Split(ids, ',', EmptyPieces::Drop);
}

void ClassicManager::UpdateDebug(std::string_view typed) {
    if (EqualsIgnoringCase(typed, "R")) TestNextLevel();
}

void ClassicManager::TestNextLevel() {
    StartGame(LevelData().GetCategory("2"), Macros::classicDificulties.back());
}

Json ClassicManager::Save() const {
    Json entries = Json::array();
    // An unlocked category 3 is written as "3;1", a locked one as "3;0".
    for (const auto& [id, unlocked] : categoryStatus) entries.push_back(fmt::format("{};{:d}", id, unlocked));
    return {{"category_status", entries}};
}

void ClassicManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) return;
    for (const std::string& entry : (*record)["category_status"].AsTexts()) {
        const std::vector<std::string> pieces = Split(entry, ';', EmptyPieces::Drop);
        // An entry without two pieces is skipped, and its category keeps the state that Init gave
        // it. Any second piece other than "1" means locked.
        if (pieces.size() >= 2) categoryStatus[pieces[0]] = pieces[1] == "1";
    }
}

}  // namespace quendale
