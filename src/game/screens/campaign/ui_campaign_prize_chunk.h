#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// A short row after a chunk, with the prize for finishing that chunk. The prize is paid at the win, so its
// button does nothing.
class UICampaignPrizeChunk : public Component {
public:
    // Its "Unlock" says whether the player has come this far.
    Ref<Animator> animator;
    Ref<Button> button;

protected:
    void SetReached(bool reached);
};

class UICampaignTrophy final : public UICampaignPrizeChunk {
public:
    Ref<Image> trophyImage;
    Ref<Image> trophyShadow;
    Ref<Image> trophyBackground;
    Ref<Label> label;

    void Setup(int trophyIndex, int stars, bool interactable);
};

class UICampaignCheckpoint final : public UICampaignPrizeChunk {
public:
    void Setup(bool hidden, bool interactable);
};

}  // namespace quendale
