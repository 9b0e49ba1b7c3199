#include "game/screens/messages/ui_sorting_dropdown.h"

#include <string>

#include "game/screens/style/content.h"
#include "kit/localization/localized_label.h"

namespace quendale {

using Macros::SORT_TYPE;

void UISortingDropdown::SetSortingType(SORT_TYPE type) {
    for (const auto& [order, toggle] : Options()) {
        toggle->SetOnWithoutNotify(order == type);
        if (order != type) continue;
        const std::string& name = toggle->Object().GetInChildren<LocalizedLabel>()->LocalizedKey;
        SetKey(*optionButtonText1, name);
        SetKey(*optionButtonText2, name);
    }
    if (OnSortingChanged) OnSortingChanged(type);
}

void UISortingDropdown::OnStart() {
    optionButton->OnClicked.Subscribe(*this, &UISortingDropdown::OnOptionsPressed);
    for (const auto& [order, toggle] : Options()) {
        toggle->OnValueChanged.Subscribe(*this, [this, type = order](bool) { SetSortingType(type); });
    }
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
