/*
 * Declares one builder for each dialog; it takes the parent scene object and hands back the dialog
 * as a reference.
 */
#pragma once

#include "game/screens/dialogs/ui_choice_pop_up.h"
#include "game/screens/dialogs/ui_reward_coins_pop_up.h"

namespace quendale {

UIMessagePopUp& BuildMessagePopup(SceneObject& parent);
UIMessageOptionPopUp& BuildMessageOptionPopup(SceneObject& parent);
UIMessageOption3PopUp& BuildMessageOption3Popup(SceneObject& parent);
UIRewardCoinsPopUp& BuildRewardCoinsPopup(SceneObject& parent);

}  // namespace quendale
