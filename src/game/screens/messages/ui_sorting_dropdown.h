#pragma once

#include <array>
#include <functional>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/config/macros.h"

namespace quendale {

// Chooses the order of a list of messages. Its button names the order, and folds the choices in and out.
class UISortingDropdown final : public Component {
public:
    // Its object's animator has the float "Open".
    Ref<Button> optionButton;
    Ref<Label> optionButtonText1;
    Ref<Label> optionButtonText2;
    // With the bool "Hidden".
    Ref<Animator> dropdownAnimator;
    // Each holds a localised label.
    Ref<Toggle> solvedToggle;
    Ref<Toggle> timeToggle;
    Ref<Toggle> wordToggle;
    Ref<Toggle> dateToggle;

    std::function<void(Macros::SORT_TYPE)> OnSortingChanged;

    void SetSortingType(Macros::SORT_TYPE type);

private:
    void OnEnable() override { SetOpen(false); }
    void OnStart() override { Setup(); }

    void Setup();
    void OnTogglePressed(const Toggle& pressed, Macros::SORT_TYPE type);
    void OnOptionsPressed() { SetOpen(dropdownAnimator->GetBool(Macros::ANIMATION_HIDDEN)); }
    void SetOpen(bool open);
    std::array<std::pair<Macros::SORT_TYPE, Ref<Toggle>>, 4> Options() const;
};

}  // namespace quendale
