/*
 * Shows one mode's level, trophy and stars. Each enable reads the progress again and stores it,
 * and a press sends that stored copy to the popup, so both show the same values.
 */
#include "game/screens/progress/ui_progress_game_level.h"

#include <fmt/format.h>

#include "game/navigation/screen_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

void UIProgressGameLevel::Setup() {
    button->OnClicked.Subscribe(*this, [this] {
        ScreenManager::Instance().Show(POPUPS::GAME_MODE_PROGRESS, {static_cast<int>(mode), progress.level,
                                                                    progress.trophyIndex, progress.stars});
    });
}

void UIProgressGameLevel::UpdateValues() {
    const ProgressManager& manager = ProgressManager::Instance();
    progress = manager.GetGameProgress(mode);
    levelText->SetText(fmt::format("{} {}", Localized("ABBR_LEVEL"), progress.level + 1));
    // Places count from 0, so 2 stars light places 0 and 1.
    for (int place = 0; const Ref<Image>& star : starsImages)
        star->SetEnabled(place++ < progress.StarsOfTrophy(progress.trophyIndex));
    trophyImage->SetSprite(manager.GetTrophyInfo(progress.trophyIndex).image);
}

}  // namespace quendale
