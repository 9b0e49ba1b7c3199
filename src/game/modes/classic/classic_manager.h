#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/macros_tables.h"
#include "game/play/game_watcher.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"
#include "kit/essentials/u_dictionary.h"

namespace quendale {

// Free play: untimed random boards of any unlocked category, as often as wanted. It also sells the locked
// categories. Nothing ever locks one again.
class ClassicManager final : public Singleton<ClassicManager>, public ISaveable {
public:
    void Init();

    // An unknown category is locked, and cannot be bought.
    bool IsLocked(const std::string& id) const;
    bool CanUnlockCategory(const std::string& id) const;
    bool UnlockCategory(const std::string& id);

    void StartGame(std::shared_ptr<const QDCategory> category, const BoardDificulty& difficulty);

    // The free categories that it reads count from the next `Init`.
    void UpdateValuesFromRemoteConfig();

    // For trying things out: typing R starts a board of the largest size.
    void UpdateDebug(std::string_view typed);
    void TestNextLevel();

    std::string SaveId() const override { return "categories_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;

    void LoadSave();
    void Play(const std::shared_ptr<QDBoard>& board);
    FinishPopup OnClassicLevelCompleted(const std::shared_ptr<QDBoard>& board, const GameEventArgs& result);

    // True for unlocked. IDs that the level data does not know are kept, as a later version may.
    UDictionary<std::string, bool> categoryStatus;
    std::vector<std::string> initialCategories{"1", "2", "3", "9", "11", "43"};
    GameWatcher watcher;
};

}  // namespace quendale
