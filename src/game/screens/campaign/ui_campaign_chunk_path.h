#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "game/screens/campaign/ui_campaign_level.h"

namespace quendale {

class CampaignChunkProgress;
class QDCampaignChunk;

// One chunk's stretch of the road. Its buttons are in the children of "Path_Levels", which are taken in the
// order of their names; those with "coin" in their name hold the bonus levels. A child stays inactive until
// there is a level for it.
class UICampaignChunkPath final : public Component {
public:
    static constexpr char kLevelsName[] = "Path_Levels";

    // Where the road leaves room for the category's picture.
    Placement clearing;

    // `progress` is null for a chunk that was never played.
    void Setup(const QDCampaignChunk& chunk, const CampaignChunkProgress* progress);

    int GetLevelsCount() const { return static_cast<int>(levels.size()); }
    int GetBonusLevelCount() const { return static_cast<int>(bonusLevels.size()); }

private:
    void Initialize();

    std::vector<Ref<UICampaignLevel>> levels;
    std::vector<Ref<UICampaignLevel>> bonusLevels;
};

}  // namespace quendale
