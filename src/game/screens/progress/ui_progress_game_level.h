#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/progress/progress_manager.h"

namespace quendale {

// One mode's level, stars and current trophy, as a button that opens all of its trophies.
class UIProgressGameLevel final : public Component {
public:
    ProgressManager::GAME_PROGRESS_MODES mode = ProgressManager::GAME_PROGRESS_MODES::CAMPAIGN;
    Ref<Button> button;
    Ref<Label> levelText;
    std::vector<Ref<Image>> starsImages;
    Ref<Image> trophyImage;

private:
    void OnStart() override { Setup(); }
    void OnEnable() override { UpdateValues(); }

    void Setup();
    void UpdateValues();

    StarProgress progress;
};

}  // namespace quendale
