/*
 * Feeds the campaign map's list, whose models are made from their index alone. The item count is
 * no real total: binding a row or gliding to one beyond the threshold doubles it. A model's flag
 * asks for a new measurement when its row is bound, and is cleared once the row has been measured.
 */
#include "game/screens/campaign/campaign_list_adapter.h"

#include <algorithm>

#include "game/config/macros.h"

namespace quendale {
namespace {

constexpr int kFirstItemCount = 9999;
// The list doubles once a row beyond this share of it is wanted.
constexpr double kGrowthThreshold = 0.7;
constexpr float kExpandSeconds = 1;

}  // namespace

UICampaignChunkVH::UICampaignChunkVH(SceneObject& root)
    : RowHolder(root),
      campaignChunk(root.Require<UICampaignChunk>()),
      CSF(root.Require<ContentSizeFitter>()) {
    CSF->SetEnabled(false);
}

void CampaignListAdapter::OnStart() {
    ResetItems(kFirstItemCount);
}

void CampaignListAdapter::GlideToChunk(int chunkIndex, float seconds) {
    // Comes first, so that the list already holds the target when the glide starts.
    KeepAheadOf(chunkIndex);
    SmoothScrollTo(chunkIndex, seconds);
}

void CampaignListAdapter::OnExpandCollapseButtonClicked(const UICampaignChunkVH& row) {
    // Index and height are captured by value, because the holder may be showing another chunk by
    // the time a later step of the animation runs.
    const auto grow = [this, index = row.ItemIndex(),
                       from = row.Root().Transform().Size().y](float progress) {
        SetRowHeight(index, Lerp(from, Macros::CHUNK_HEIGHT_SMALL, progress),
                     parameters.freezeContentEndEdgeOnCountChange);
    };
    scalling.Stop();
    scalling = StartRoutine(Animate(kExpandSeconds, grow));
}

void CampaignListAdapter::BindRow(UICampaignChunkVH& row) {
    // A copy, since KeepAheadOf can reset the items, and OnItemsReset then clears `data`.
    const UICampaignChunkModel model = data.GetOrCreate(row.ItemIndex());
    row.campaignChunk->Setup(model.ItemIndex);
    if (model.HasPendingSizeChange) Remeasure(model.ItemIndex, parameters.freezeContentEndEdgeOnCountChange);
    KeepAheadOf(model.ItemIndex);
}

void CampaignListAdapter::OnRowMeasured(UICampaignChunkVH& row) {
    data.GetOrCreate(row.ItemIndex()).HasPendingSizeChange = false;
}

void CampaignListAdapter::OnViewportResized() {
    // Models not made yet need no visit, as they start with the flag set.
    for (UICampaignChunkModel& model : data.Existing()) model.HasPendingSizeChange = true;
}

void CampaignListAdapter::KeepAheadOf(int chunkIndex) {
    // Chunk 7000 lies beyond 0.7 * 9999 = 6999.3, so the count becomes 19998. It never shrinks
    // here.
    int count = std::max(ItemCount(), kFirstItemCount);
    while (chunkIndex > kGrowthThreshold * count) count *= 2;
    if (count != ItemCount()) ResetItems(count);
}

}  // namespace quendale
