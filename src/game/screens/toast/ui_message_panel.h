#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/notices.h"

namespace quendale {

// The toast. It stays until the player taps it, and every other tap reaches what lies under it. It rests
// at the bottom and keeps off the controls of whatever shows under it, for as long as some place is free of
// them.
class UIMessagePanel final : public Toast {
public:
    Ref<Animator> animator;
    Ref<Label> text;
    // Behind the text, and as large as the panel.
    Ref<Button> backgroundButton;

    void ShowText(const std::string& message) override;
    void Hide() override;

private:
    void OnCreate() override;

    void SetShowing(bool on);
    Routine KeepClear();
    void MoveOffControls(bool glide);
    // Of the panel, above the lower edge of its parent.
    void SetBottom(float to, bool glide);

    bool isShowing = false;
    RoutineHandle keepingClear;
    TweenHandle gliding;
    float restingBottom = 0;
    float bottom = 0;
};

}  // namespace quendale
