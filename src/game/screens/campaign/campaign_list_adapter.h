#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/lazy_list.h"
#include "engine/ui/recycling_list.h"
#include "game/screens/campaign/ui_campaign_chunk.h"

namespace quendale {

struct UICampaignChunkModel {
    int ItemIndex = 0;
    // The row's height has to be measured again.
    bool HasPendingSizeChange = true;
};

struct UICampaignChunkParams : ListParams {
    bool freezeContentEndEdgeOnCountChange = false;
};

// Holds a row of the map, which fits itself to its content only while it is measured.
class UICampaignChunkVH final : public RowHolder {
public:
    explicit UICampaignChunkVH(SceneObject& root);

    void MarkForRebuild() override { CSF->SetEnabled(true); }
    void UnmarkForRebuild() override { CSF->SetEnabled(false); }

    Ref<UICampaignChunk> campaignChunk;
    Ref<ContentSizeFitter> CSF;
};

// The map's list, in which row n shows chunk n. It grows as the player nears its end, and so never ends.
class CampaignListAdapter final : public ListAdapter<UICampaignChunkVH, UICampaignChunkParams> {
public:
    // Glides until that chunk is at the top, unless the list is gliding already.
    void GlideToChunk(int chunkIndex, float seconds);
    // Grows a row to a small chunk's height, for trying out how the list takes a change of size.
    void OnExpandCollapseButtonClicked(const UICampaignChunkVH& row);

private:
    void OnStart() override;
    void BindRow(UICampaignChunkVH& row) override;
    void OnRowMeasured(UICampaignChunkVH& row) override;
    void OnItemsReset() override { data.Clear(); }
    void OnViewportResized() override;

    static UICampaignChunkModel CreateModel(int index) { return {.ItemIndex = index}; }
    void KeepAheadOf(int chunkIndex);

    LazyList<UICampaignChunkModel> data{CreateModel};
    RoutineHandle scalling;
};

}  // namespace quendale
