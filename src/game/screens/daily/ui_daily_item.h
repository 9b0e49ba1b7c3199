#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/modes/daily/daily_challenge_manager.h"

namespace quendale {

// The row of one daily challenge: cleared, to be played now, or still locked.
class UIDailyItem : public Component {
public:
    // The first of each pair is on `goActive`, the second on `goInactive`.
    Ref<Label> stepText1;
    Ref<Label> stepText2;
    Ref<Label> difficultyText1;
    Ref<Label> difficultyText2;
    Ref<Button> button;
    Ref<SceneObject> goActive;
    Ref<SceneObject> goInactive;
    Ref<Label> buttonLabel;

    // Takes one of the manager's own levels, and follows it.
    void Setup(const DailyLevel& shown);
    const DailyLevel& Level() const { return *level; }
    void SetLevelStatus(bool isCurrent);

private:
    void OnEnable() override { UpdateTexts(); }
    void OnStart() override;

    void UpdateTexts();
    void ShowFace(bool active);

    const DailyLevel* level = nullptr;
};

}  // namespace quendale
