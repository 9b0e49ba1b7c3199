#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"

namespace quendale {

// The pause popup. It closes as cancelled to continue, or else with one of the four words.
class UIPauseScreen final : public UIPopUp {
public:
    static constexpr char kRestart[] = "restart";
    static constexpr char kResume[] = "resume";
    static constexpr char kMain[] = "main";
    static constexpr char kMenu[] = "menu";

    Ref<Button> continueButton;
    Ref<Button> restartButton;
    // To the screen of the game's mode.
    Ref<Button> backButton;
    Ref<Label> backButtonText;
    // To the main screen.
    Ref<Button> initButton;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    void OnCreate() override;

    void Leave(const std::string& word);

    // Passed on to the confirmation when that takes this popup's place.
    PopupClosed completion;
};

UIPauseScreen& BuildPausePopup(SceneObject& parent);

}  // namespace quendale
