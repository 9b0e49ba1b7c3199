/*
 * Fills the popup with one item per language and keeps the highlights true to the settings. A tap
 * travels from the item to the popup, on to the settings manager, and back to the items as a
 * refresh.
 */
#include "game/screens/settings/ui_language_popup.h"

#include "game/config/languages.h"
#include "game/config/settings_manager.h"

namespace quendale {

bool UILanguagePopup::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    // The language may have changed since the popup was last open.
    UpdateHighlights();
    return true;
}

void UILanguagePopup::OnLanguageButtonPressed(const std::string& code) {
    SettingsManager::Instance().ChangeLanguage(code);
    // Must follow the change, because the items compare themselves with the manager's current
    // language.
    UpdateHighlights();
}

void UILanguagePopup::OnStarted() {
    content->DestroyChildrenNow();
    for (const Language& language : *Macros::languages) {
        auto& item = content->Instantiate<UILanguageItem>(languageItemTemplate);
        item.Setup(language.code, *this);
        items.emplace_back(item);
    }
    CloseOn(*cancelButton);
}

void UILanguagePopup::UpdateHighlights() const {
    for (const Ref<UILanguageItem>& item : items) item->UpdateHighlight();
}

}  // namespace quendale
