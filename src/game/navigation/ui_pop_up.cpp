/*
 * Keeps a popup's callback from Show until Hide, and ties its buttons to the manager and its
 * height to the container.
 */
#include "game/navigation/ui_pop_up.h"

#include <utility>

#include "game/navigation/screen_manager.h"

namespace quendale {

bool UIPopUp::Show(const PopupInput&, PopupClosed popupClosed) {
    callback = std::move(popupClosed);
    Object().SetActive(true);
    return true;
}

void UIPopUp::Hide(bool cancelled, const PopupOutput& outData) {
    // Taken out first, so that the callback may open this same popup again with a new one.
    if (const PopupClosed closed = std::exchange(callback, nullptr)) closed(cancelled, outData);
}

float UIPopUp::GetHeight() const {
    return Transform().SizeDelta().y;
}

void UIPopUp::OnResized() {
    if (auto* container = Object().GetInParents<UIPopUpContainer>()) container->FollowHeightOf(*this);
}

void UIPopUp::CloseOn(Button& button, const std::string& word) {
    // Without a word the list stays empty, which ActionWord reads as cancel although the cancelled
    // flag is false.
    const PopupOutput outData = word.empty() ? PopupOutput{} : PopupOutput{word};
    button.OnClicked.Subscribe(*this,
                               [outData] { ScreenManager::Instance().ClosePopup({.outData = outData}); });
}

}  // namespace quendale
