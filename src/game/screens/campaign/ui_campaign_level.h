#pragma once

#include <memory>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/puzzle/qd_campaign_level.h"

namespace quendale {

// One level's button on the map. It follows the campaign's progress while it is in sight, and catches up
// whenever it comes back.
class UICampaignLevel final : public Component {
public:
    // The values of the animator's "State".
    enum class LEVEL_STATUS {
        LOCKED,
        NEXT,
        SOLVED_1,
        SOLVED_2,
        SOLVED_3,
        BONUS_LOCKED,
        BONUS_UNLOCKED,
        BONUS_SOLVED
    };

    Ref<Button> button;
    Ref<Animator> animator;

    // Only a normal level shows its number.
    Ref<Label> levelText1;
    Ref<Label> levelText2;

    // Only a bonus level has these. It is unlocked by solving the level it depends on.
    Ref<SceneObject> bonusCoinsContainer;
    Ref<Label> bonusCoinsText;
    Ref<UICampaignLevel> dependentLevel;

    void Setup(std::shared_ptr<QDCampaignLevel> shown, float solvedTime);
    const QDCampaignLevel* GetLevel() const { return level.get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonPressed();
    void OnLevelUpdated();
    LEVEL_STATUS StatusFor(float solvedTime) const;
    bool IsUnlockedBonus() const;

    std::shared_ptr<QDCampaignLevel> level;
};

}  // namespace quendale
