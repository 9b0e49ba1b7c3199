#pragma once

#include <string_view>
#include <vector>

#include "kit/template_ui/popup.h"

namespace quendale::template_ui {

// Opens popups by their ids, one over the other.
class PopupManager final : public Component {
public:
    std::vector<Ref<Popup>> popups;

    // Does nothing for a popup that shows already.
    void Show(std::string_view id, const PopupValues& inData = {}, PopupClosed closed = {});
    // The topmost one, or null.
    Popup* ActivePopup() const;
    // Cancels the topmost popup if that lets the back key do so. Returns whether it did.
    bool CloseActivePopup();

private:
    void OnStart() override;

    // In the order of opening. One that has closed lingers until the next opening.
    std::vector<Ref<Popup>> activePopups;
};

}  // namespace quendale::template_ui
