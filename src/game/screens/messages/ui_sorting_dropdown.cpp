/*
 * Makes four toggles act as a single choice of sort order. A tap and a call of SetSortingType both
 * end in OnTogglePressed, which sets the toggles, puts the chosen one's text on the button and
 * reports the order to OnSortingChanged.
 */
#include "game/screens/messages/ui_sorting_dropdown.h"

#include <string>

#include "game/screens/style/content.h"
#include "kit/localization/localized_label.h"

namespace quendale {

using Macros::SORT_TYPE;

// It reports even when `type` is already chosen, and the message list relies on that to sort its
// new rows.
void UISortingDropdown::SetSortingType(SORT_TYPE type) {
    for (const auto& [order, toggle] : Options()) {
        if (order == type) OnTogglePressed(*toggle, type);
    }
}

void UISortingDropdown::Setup() {
    optionButton->OnClicked.Subscribe(*this, &UISortingDropdown::OnOptionsPressed);
    for (const auto& option : Options()) {
        // The new value is ignored: a tap that switches the chosen toggle off switches it on
        // again.
        option.second->OnValueChanged.Subscribe(
            *this, [this, option](bool) { OnTogglePressed(*option.second, option.first); });
    }
}

void UISortingDropdown::OnTogglePressed(const Toggle& pressed, SORT_TYPE type) {
    // Setting them with a notification would call the handler from Setup and come back here.
    for (const auto& [order, toggle] : Options()) toggle->SetOnWithoutNotify(order == type);
    const std::string& name = pressed.Object().GetInChildren<LocalizedLabel>()->LocalizedKey;
    SetKey(*optionButtonText1, name);
    SetKey(*optionButtonText2, name);
    if (OnSortingChanged) OnSortingChanged(type);
}

void UISortingDropdown::SetOpen(bool open) {
    dropdownAnimator->SetBool(Macros::ANIMATION_HIDDEN, !open);
    optionButton->Object().Require<Animator>().SetFloat(Macros::ANIMATION_OPEN, open ? 1 : 0);
}

std::array<std::pair<SORT_TYPE, Ref<Toggle>>, 4> UISortingDropdown::Options() const {
    return {{{SORT_TYPE::SOLVED, solvedToggle},
             {SORT_TYPE::TIME, timeToggle},
             {SORT_TYPE::WORD, wordToggle},
             {SORT_TYPE::DATE, dateToggle}}};
}

}  // namespace quendale
