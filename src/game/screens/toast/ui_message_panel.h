#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/notices.h"

namespace quendale {

// The toast. It stays until the player taps anywhere.
class UIMessagePanel final : public Toast {
public:
    Ref<Animator> animator;
    Ref<Label> text;
    Ref<Button> backgroundButton;

    void ShowText(const std::string& message) override;
    void Hide() override;

private:
    void OnCreate() override;

    void SetShowing(bool on);

    bool isShowing = false;
};

}  // namespace quendale
