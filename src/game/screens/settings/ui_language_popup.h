#pragma once

#include <string>
#include <vector>

#include "game/navigation/ui_pop_up.h"
#include "game/screens/settings/ui_language_item.h"

namespace quendale {

// Lists the languages on offer. A tap switches at once, and the popup stays open.
class UILanguagePopup final : public UIPopUp {
public:
    Ref<Button> cancelButton;
    ObjectTemplate languageItemTemplate;
    Ref<SceneObject> content;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;
    void OnLanguageButtonPressed(const std::string& code);

private:
    void OnStarted() override;

    void UpdateHighlights() const;

    std::vector<Ref<UILanguageItem>> items;
};

UILanguagePopup& BuildLanguagePopup(SceneObject& parent);

}  // namespace quendale
