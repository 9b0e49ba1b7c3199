#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/progress/ui_progress_game_level.h"

namespace quendale {

// The player's level, each mode's trophy and each category's medal. Its buttons and rows refresh themselves
// whenever it opens.
class UIProgressScreen final : public UIDefaultScreen {
public:
    Ref<Label> playerLevelText;
    Ref<Label> playerLabelText;
    Ref<Label> playerProgressText;
    Ref<Image> playerProgressBar;
    Ref<UIProgressGameLevel> campaignProgress;
    Ref<UIProgressGameLevel> classicProgress;
    Ref<UIProgressGameLevel> messageProgress;
    ObjectTemplate categoryTemplate;
    Ref<SceneObject> categoryContent;

    void Show(bool back, bool immediate, Completion callback) override;

private:
    void OnStarted() override { Setup(); }
    void OnEnable() override { UpdateValues(); }

    void Setup();
    void UpdateValues();
};

}  // namespace quendale
