/*
 * Fills one row of the map from a chunk index. `Setup` fetches the chunk, paints its category,
 * replaces the path with one made from a chosen template, and gives the row its height and prize.
 * The other methods read `chunk`, so it has to be set before they run. When the row is enabled
 * again, only the category and the prize are refreshed; the level buttons catch up by themselves.
 */
#include "game/screens/campaign/ui_campaign_chunk.h"

#include "engine/ui/layout.h"
#include "game/config/macros.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/progress/progress_manager.h"
#include "game/puzzle/deterministic_random.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/campaign/ui_campaign_chunk_path.h"
#include "game/screens/campaign/ui_campaign_prize_chunk.h"
#include "game/screens/style/paint.h"
#include "platform/console.h"

namespace quendale {

void UICampaignChunk::OnEnable() {
    // The row can be enabled before its first `Setup`, when there is no chunk to show yet.
    if (!chunk) return;
    ShowCategory();
    SetupPrizeSufix();
}

void UICampaignChunk::Setup(int chunkIndex) {
    if (chunk && chunk->index == chunkIndex) return;
    chunk = LevelData().GetChunk(chunkIndex);
    ShowCategory();

    pathContainer->DestroyChildrenNow();
    auto& path = pathContainer->Instantiate<UICampaignChunkPath>(ChooseTemplate());
    path.Setup(*chunk, CampaignManager::Instance().GetChunkProgress(chunkIndex));
    // The picture and its shadow share this parent, so one move puts both into the gap that the
    // new path leaves. The path must therefore be instantiated first.
    backgroundImage->Object().Parent()->Transform().SetPlacement(path.clearing);

    root->Require<LayoutElement>().SetPreferredSize(Axis::Vertical,
                                                    static_cast<float>(chunk->GetChunkHeight()));
    SetupPrizeSufix();
}

void UICampaignChunk::ShowCategory() {
    if (!chunk->Category) return;
    const QDCategory& category = *chunk->Category;

    sideLabelText->SetText(category.GetName());
    sideLabelIconImage->SetSprite(category.GetIcon());
    sideLabelBackgroundImage->SetColor(DeepEnoughForWhite(category.GetColor()));
    backgroundImage->SetSprite(category.GetBackground());
    backgroundShadowImage->SetSprite(category.GetBackgroundShadow());
    for (const Ref<Image>& image : {bandImage, backgroundImage, backgroundShadowImage}) {
        image->SetColor(category.GetColor());
    }
}

const std::vector<ObjectTemplate>& UICampaignChunk::FittingTemplates() const {
    // Any count other than one, zero included, takes the lists for two bonuses. Likewise, any
    // height that is neither small nor medium counts as large.
    const bool oneBonus = chunk->GetBonusLevelsCount() == 1;
    switch (chunk->GetChunkHeight()) {
        case Macros::CHUNK_HEIGHT_SMALL: return smallTemplates;
        case Macros::CHUNK_HEIGHT_MEDIUM: return oneBonus ? mediumTemplates_1 : mediumTemplates_2;
        default: return oneBonus ? largeTemplates_1 : largeTemplates_2;
    }
}

// Seeded by the index, so that a chunk looks the same whenever it scrolls into view.
const ObjectTemplate& UICampaignChunk::ChooseTemplate() const {
    if (chunk->index == 0) return firstChunkTemplate;
    const std::vector<ObjectTemplate>& templates = FittingTemplates();
    // The result indexes the list directly, so each list that can be picked needs at least one
    // template.
    return templates[DeterministicRandom(chunk->index).Range(0, static_cast<int>(templates.size()))];
}

void UICampaignChunk::SetupPrizeSufix() {
    // The prize row sits beside `root`, not inside it, so clearing the path does not remove it.
    // Without this line, each enabling would add another prize.
    if (prizeGO) prizeGO->DestroyNow();

    const ProgressManager& progress = ProgressManager::Instance();
    const auto [first, last] = chunk->GetLevelStartEnd();
    const bool solved = chunk->IsLastLevelSolved();
    // Both ends are raised by one for the prize queries, so a range of 0 to 2 is asked about as 1
    // to 3. A trophy comes first, and a checkpoint is looked for only when there is none.
    if (const auto trophy = progress.ShouldHaveTrophyPrize(first + 1, last + 1)) {
        console::Info("Inserting Trophy [{},{}] Trophy({}) Stars({}) IsSolved({})", first + 1, last + 1,
                      trophy->trophyIndex, trophy->stars, solved);
        prizeGO = root->Parent()->Instantiate(trophyTemplate);
        prizeGO->Require<UICampaignTrophy>().Setup(trophy->trophyIndex, trophy->stars, solved);
    } else if (progress.ShouldHaveCheckpointPrize(first + 1, last + 1)) {
        const bool collected = progress.IsCheckpointCollected(chunk->index);
        console::Info("Inserting Checkpoint [{},{}] Collected({}) IsSolved({})", first + 1, last + 1,
                      collected, solved);
        prizeGO = root->Parent()->Instantiate(checkpointTemplate);
        prizeGO->Require<UICampaignCheckpoint>().Setup(collected, solved);
    }
}

}  // namespace quendale
