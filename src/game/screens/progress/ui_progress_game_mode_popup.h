#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"
#include "game/progress/progress_manager.h"

namespace quendale {

// All trophies of one mode, each with the stars that it has so far.
class UIProgressGameModePopup final : public UIPopUp {
public:
    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<Image> trophyIcon;
    // One for each trophy, with the float "Stars".
    std::vector<Ref<Animator>> items;
    Ref<Button> continueButton;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    void OnStarted() override { CloseOn(*continueButton); }

    void Setup(ProgressManager::GAME_PROGRESS_MODES mode, const StarProgress& progress);
};

}  // namespace quendale
