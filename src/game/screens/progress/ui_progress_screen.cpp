/*
 * Fills the progress screen: Setup creates the category rows, and UpdateValues shows the player's
 * level, its name and the games towards the next. The mode buttons and category rows fetch their
 * own values when enabled.
 */
#include "game/screens/progress/ui_progress_screen.h"

#include <fmt/format.h>

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/progress/ui_progress_category_item.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

void UIProgressScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::GAME_PROGRESS);
}

void UIProgressScreen::Setup() {
    // Adds to what is already there, so a second call would show each category twice.
    for (const auto& category : LevelData().GetCategories())
        categoryContent->Instantiate<UIProgressCategoryItem>(categoryTemplate).Setup(category);
}

void UIProgressScreen::UpdateValues() {
    const ProgressManager& manager = ProgressManager::Instance();
    const LevelProgress player = manager.GetPlayerProgress();
    // Levels count from 0 and are shown from 1, but the name below is looked up with the
    // uncorrected level.
    playerLevelText->SetText(
        fmt::format("{} {}", Marked(Localized("PROGRESS_PLAYER_LEVEL"), ":"), player.level + 1));
    playerLabelText->SetText(manager.GetPlayerLevelName(player.level));
    playerProgressText->SetText(
        fmt::format("{} {}/{}", Marked(Localized("GAMES"), ":"), player.progress, player.step));
    playerProgressBar->SetFillAmount(player.Share());
}

}  // namespace quendale
