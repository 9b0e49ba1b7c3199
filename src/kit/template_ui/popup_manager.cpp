/*
 * Finds popups by id, opens them over one another and sends the closing request to the topmost one
 * still showing. Closing takes nothing out of the list of open popups: readers skip entries that
 * no longer show, and the next opening clears them out.
 */
#include "kit/template_ui/popup_manager.h"

#include <algorithm>

#include "platform/console.h"

namespace quendale::template_ui {
namespace {

bool Shows(const Ref<Popup>& popup) {
    return popup && popup->IsShowing();
}

}  // namespace

void PopupManager::OnStart() {
    for (const Ref<Popup>& popup : popups) {
        popup->Initialize();
        popup->Object().SetActive(popup->IsShowing());
    }
}

void PopupManager::Show(std::string_view id, const PopupValues& inData, PopupClosed closed) {
    const auto found =
        std::ranges::find_if(popups, [id](const Ref<Popup>& popup) { return popup->id == id; });
    if (found == popups.end())
        return console::Error("[PopupController] Popup with id {0} does not exist", id);
    if (Shows(*found)) return;

    // A popup closed earlier may still be listed, so clearing first keeps a reopened one from
    // being listed twice.
    std::erase_if(activePopups, std::not_fn(Shows));
    activePopups.push_back(*found);
    (*found)->Object().BringToFront();
    (*found)->Show(inData, std::move(closed));
}

Popup* PopupManager::ActivePopup() const {
    const auto top = std::find_if(activePopups.rbegin(), activePopups.rend(), Shows);
    return top == activePopups.rend() ? nullptr : top->Get();
}

bool PopupManager::CloseActivePopup() {
    Popup* const popup = ActivePopup();
    if (!popup || !popup->closesOnBackKey) return false;
    popup->Hide(true);
    return true;
}

}  // namespace quendale::template_ui
