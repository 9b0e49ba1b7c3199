#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/notices.h"
#include "game/screens/coins/ui_coins.h"

namespace quendale {

// The trophy in the middle of the overlay, with its name and stars.
class UICheckpointOverlayTrophyItem : public Component {
public:
    Ref<Image> trophyImage;
    Ref<Image> trophyImageShadow;
    Ref<Animator> animmator;
    Ref<Label> trophyLevelText;

    // `nStars` counts from 0 for a trophy's first star.
    void Setup(int trophyIndex, int nStars);
};

// Celebrates a chest or a trophy over everything else: the prize unlocks, bursts and sends its coins flying.
class UICheckpointOverlay final : public RewardOverlay {
public:
    // A child, so that this component keeps running while nothing shows.
    Ref<SceneObject> overlay;
    // The centre pieces each have an animator with the bool "Unlock".
    ObjectTemplate dailyTemplate;
    std::vector<ObjectTemplate> particlesTemplate;
    Sprite chestBackground;
    Sprite chestBackgroundShadow;
    ObjectTemplate trophyTemplate;
    std::vector<ObjectTemplate> trophyParticlesTemplate;
    Ref<Button> close1Button;
    Ref<Button> close2Button;
    Ref<SceneObject> container;
    Ref<Label> titleText;
    Ref<Image> background;
    Ref<Image> backgroundShadow;
    Ref<Animator> animator;
    Ref<UICoins> counter;

    void OpenCampaingTrophyReward(int transactionID, Completion action, int trophyIndex, int stars) override;
    void OpenCampaingCheckpointReward(int transactionID, Completion action) override;
    void OpenDailyReward(int transactionID, Completion action) override;
    bool IsOpen() const override { return overlay->IsActive(); }

private:
    void OnCreate() override;

    void OpenChest(std::string_view titleKey, int transactionID, Completion action, float delay);
    SceneObject& OpenReward(std::string_view titleKey, const ObjectTemplate& centre,
                            const std::vector<ObjectTemplate>& effects, int transactionID, Completion action,
                            float delay);
    Routine Unlock(Ref<SceneObject> piece, ObjectTemplate effect, int transactionID, float delay);
    void OnClosePressed();
    Routine Close();
    void RunCloseAction();

    Completion closeAction;
    RoutineHandle closing;
};

}  // namespace quendale
