/*
 * Shows one language and passes a tap on it to the popup. Whether it is selected is never stored
 * but compared with the settings manager each time.
 */
#include "game/screens/settings/ui_language_item.h"

#include "game/config/languages.h"
#include "game/config/macros.h"
#include "game/config/settings_manager.h"
#include "game/screens/settings/ui_language_popup.h"

namespace quendale {

void UILanguageItem::Setup(std::string languageCode, UILanguagePopup& popup) {
    code = std::move(languageCode);
    parent = popup;
    // Both faces get the same name, so switching between them changes the look and not the text.
    const std::string name = Macros::GetLanguageExtended(code);
    languageText1->SetText(name);
    languageText2->SetText(name);
    UpdateHighlight();
}

void UILanguageItem::UpdateHighlight() const {
    animator->SetFloat(Macros::ANIMATION_SELECTION, IsCurrent() ? 1 : 0);
}

void UILanguageItem::OnStart() {
    button->OnClicked.Subscribe(*this, [this] {
        // A tap on the language already in use is dropped, so it is not set again.
        if (!IsCurrent()) parent->OnLanguageButtonPressed(code);
    });
}

bool UILanguageItem::IsCurrent() const {
    return SettingsManager::Instance().language == code;
}

}  // namespace quendale
