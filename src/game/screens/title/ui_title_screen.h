#pragma once

#include <string_view>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/ui_screen.h"

namespace quendale {

// The main menu: where the campaign stands, a button for each mode, and the daily reward, which grows and
// shakes while it waits to be collected.
class UITitleScreen final : public UIScreen {
public:
    Ref<Button> campaignButton;
    Ref<Button> dailyButton;
    Ref<Button> classicButton;
    Ref<Button> messageButton;
    Ref<Button> settingsButton;
    Ref<Button> dailyRewardButton;
    Ref<Button> playerButton;
    Ref<Animator> topAnimator;
    Ref<Animator> lettersAnimator;
    Ref<Animator> buttonsAnimator;
    Ref<Label> campaignCategoryText;
    Ref<Label> campaignLevelText;
    Ref<Label> playerLevelText;
    float shakeAmount = 30;

    void Show(bool back, bool immediate, Completion callback) override;
    void Hide(bool, bool, Completion) override { Object().SetActive(false); }

private:
    void OnStarted() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonPressed(std::string_view word);
    void UpdateValues();
    void UpdateDailyReward();
    Routine ShakeWhileRewardWaits();
};

UITitleScreen& BuildTitleScreen(SceneObject& parent);

}  // namespace quendale
