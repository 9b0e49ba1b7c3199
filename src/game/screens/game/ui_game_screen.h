#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/popup_data.h"
#include "game/navigation/ui_screen.h"
#include "game/play/game_manager.h"
#include "game/screens/game/touch_blocker.h"

namespace quendale {

// The screen around the board: the clock, the count of found words, the hints and the ways out of a game.
class UIGameScreen final : public UIScreen {
public:
    Ref<Button> settingsButton;
    Ref<Button> homeButton;
    Ref<Button> pauseButton;
    Ref<Label> categoryText;
    Ref<Label> timerText;
    Ref<Label> difficultyText;
    Ref<Label> wordListProgressText;
    // All four from `AddHiddenAnimator`. The board's takes the longest.
    Ref<Animator> backgroundAnimator;
    Ref<Animator> boardAnimator;
    Ref<Animator> topAnimator;
    Ref<Animator> bottomAnimator;
    // The label of each shows its price.
    Ref<Button> letterHintButton;
    Ref<Button> bombHintButton;
    Ref<Button> fanHintButton;
    Ref<Image> homeButtonImage;
    // On the home button while an author tests a message, since it then leads back to the composer.
    Sprite backSprite;
    Ref<SceneObject> victoryAnimationParent;
    ObjectTemplate victoryAnimationTemplate;
    // Takes the height of the banner advert, which lies over it, so that the board, the words and the hints
    // stand above the banner. This is the screen's room for the banner: no banner-aware safe-area fitter is
    // needed on it, or on anything else, as no other screen shows a banner.
    Ref<SceneObject> bannerContainer;
    Ref<TouchBlocker> touchBlocker;

    void Show(bool back, bool immediate, Completion callback) override;
    void Hide(bool back, bool immediate, Completion callback) override;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateValues(); }
    void OnFixedStep() override { UpdateTimer(); }
    void OnDisable() override;

    void Setup();
    void FollowGame();
    void WireButtons();
    Routine Enter(Completion callback);
    void MakeRoomForBanner(Vec2 pixels);

    void UpdateValues();
    void UpdateProgress();
    void UpdateTimer();

    void OnBoardReady();
    void OnGameFinish(const GameEventArgs& result);

    void OnHomePressed();
    void OnPausePressed();
    void OnPausePopupClosed(bool cancelled, const PopupOutput& outData);

    void BackToMain();
    void BackToMenu();
    void Reveal();
    void BeginExit();
    Routine Restart();
    Routine Leave(std::function<void()> navigate);
    void SetContentHidden(bool hidden);
    std::array<Ref<Animator>, 3> ContentAnimators() const {
        return {boardAnimator, topAnimator, bottomAnimator};
    }
};

UIGameScreen& BuildGameScreen(SceneObject& parent);

}  // namespace quendale
