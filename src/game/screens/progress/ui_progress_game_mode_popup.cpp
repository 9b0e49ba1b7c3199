/*
 * Shows all trophies of one mode. Show turns the list of inputs back into a mode and its progress,
 * and Setup hands each tier its number of stars, from which the tier's animator makes its look.
 */
#include "game/screens/progress/ui_progress_game_mode_popup.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "game/config/analytics_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

bool UIProgressGameModePopup::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::GAME_PROGRESS_DETAIL);
    if (!inData.empty()) {
        // Inputs are read by place: mode, level, trophy index, stars. UIProgressGameLevel sends
        // them in this order, which differs from that of the fields below.
        Setup(static_cast<ProgressManager::GAME_PROGRESS_MODES>(ValueAt<int>(inData, 0)),
              {.level = ValueAt<int>(inData, 1),
               .stars = ValueAt<int>(inData, 3),
               .trophyIndex = ValueAt<int>(inData, 2)});
    }
    return true;
}

void UIProgressGameModePopup::Setup(ProgressManager::GAME_PROGRESS_MODES mode, const StarProgress& progress) {
    // A mode without a key leaves the title as it was.
    if (const std::string_view key = ProgressManager::GetModeKey(mode); !key.empty())
        titleText->SetText(Localized(key));
    levelText->SetText(fmt::format("{} {}", Localized("LEVEL"), progress.level + 1));
    for (int trophy = 0; const Ref<Animator>& item : items)
        item->SetFloat(Macros::ANIMATION_STARS, static_cast<float>(progress.StarsOfTrophy(trophy++)));
    trophyIcon->SetSprite(ProgressManager::Instance().GetTrophyInfo(progress.trophyIndex).image);
}

}  // namespace quendale
