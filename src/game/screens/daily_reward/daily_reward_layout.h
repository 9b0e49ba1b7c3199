/*
 * Declares the function that builds the daily reward popup under a parent.
 */
#pragma once

#include "game/screens/daily_reward/ui_daily_reward_popup.h"

namespace quendale {

UIDailyRewardPopup& BuildDailyRewardPopup(SceneObject& parent);

}  // namespace quendale
