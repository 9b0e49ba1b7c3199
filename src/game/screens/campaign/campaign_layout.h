/*
 * Declares the function that builds the campaign screen under a parent.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "game/screens/campaign/ui_campaign_screen.h"

namespace quendale {

UICampaignScreen& BuildCampaignScreen(SceneObject& parent);

}  // namespace quendale
