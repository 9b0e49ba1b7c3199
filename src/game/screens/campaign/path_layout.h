#pragma once

#include "engine/scene/scene_object.h"
#include "game/screens/campaign/path_shapes.h"

namespace quendale {

// The pieces of the road, which join without a break in any order.

// A `UICampaignChunkPath` of that shape.
ObjectTemplate PathTemplate(const PathShape& shape);
// A `UICampaignTrophy` and a `UICampaignCheckpoint`, each for a column.
ObjectTemplate TrophyTemplate();
ObjectTemplate CheckpointTemplate();

}  // namespace quendale
