/*
 * Declares the function that builds the daily screen under a parent.
 */
#pragma once

#include "game/screens/daily/ui_daily_screen.h"

namespace quendale {

UIDailyScreen& BuildDailyScreen(SceneObject& parent);

}  // namespace quendale
