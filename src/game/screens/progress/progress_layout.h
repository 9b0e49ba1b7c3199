/*
 * Builds the progress screen and its two popups under a given parent, and returns each component
 * with its controls in place.
 */
#pragma once

#include "game/screens/progress/ui_progress_category_popup.h"
#include "game/screens/progress/ui_progress_game_mode_popup.h"
#include "game/screens/progress/ui_progress_screen.h"

namespace quendale {

UIProgressScreen& BuildProgressScreen(SceneObject& parent);
UIProgressGameModePopup& BuildProgressGameModePopup(SceneObject& parent);
UIProgressCategoryPopup& BuildProgressCategoryPopup(SceneObject& parent);

}  // namespace quendale
