#pragma once

#include "engine/scene/scene_object.h"
#include "game/screens/campaign/ui_campaign_level.h"

namespace quendale {

// What stands on the road.

inline constexpr float kLevelDiscSize = 180;

UICampaignLevel& BuildLevelDisc(SceneObject& parent, const Placement& place);
UICampaignLevel& BuildBonusDisc(SceneObject& parent, const Placement& place, UICampaignLevel& unlockedBy);

// These two make `row` a prize row, with the prize in its middle.
void AddTrophyMarker(SceneObject& row);
void AddChestMarker(SceneObject& row);

}  // namespace quendale
