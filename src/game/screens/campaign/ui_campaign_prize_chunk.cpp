/*
 * Fills the two kinds of prize row. Both finish in `SetReached`, which sets the button and the
 * animator's unlock flag from one value, so that the two agree.
 */
#include "game/screens/campaign/ui_campaign_prize_chunk.h"

#include "game/config/macros.h"
#include "game/progress/progress_manager.h"
#include "game/screens/style/content.h"

namespace quendale {

void UICampaignPrizeChunk::SetReached(bool reached) {
    button->SetInteractable(reached);
    animator->SetBool(Macros::ANIMATION_UNLOCK, reached);
}

void UICampaignTrophy::Setup(int trophyIndex, int stars, bool interactable) {
    const TrophyInfo& trophy = ProgressManager::Instance().GetTrophyInfo(trophyIndex);
    trophyImage->SetSprite(trophy.image);
    trophyShadow->SetSprite(trophy.image);
    trophyBackground->SetSprite(trophy.background);
    SetKey(*label, trophy.key);
    animator->SetFloat(Macros::ANIMATION_STARS, static_cast<float>(stars));
    SetReached(interactable);
}

void UICampaignCheckpoint::Setup(bool hidden, bool interactable) {
    // The chunk passes its collected flag as `hidden`. It is independent of `interactable`, which
    // tells whether the chunk's last level is solved.
    animator->SetBool(Macros::ANIMATION_HIDDEN, hidden);
    SetReached(interactable);
}

}  // namespace quendale
