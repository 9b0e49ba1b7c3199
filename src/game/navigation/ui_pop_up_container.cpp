/*
 * Shows and hides the layer that holds the popups, sizes it to the current one, and turns
 * background taps into a cancelled close.
 */
#include "game/navigation/ui_pop_up_container.h"

#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"

namespace quendale {

void UIPopUpContainer::Show(UIPopUp& popup) {
    currentPopUp = popup;
    Object().SetActive(true);
    Object().BringToFront();
    SetPopupHeight(popup.GetHeight());
    animator->SetBool(Macros::ANIMATION_HIDDEN, false);
}

void UIPopUpContainer::Hide(bool immediate) {
    animator->SetBool(Macros::ANIMATION_HIDDEN, true);
    if (immediate) Object().SetActive(false);
    OnHiding.Raise();
}

void UIPopUpContainer::SetPopupHeight(float height) {
    contentSizeTransform->Transform().SetSize(Axis::Vertical, height);
}

void UIPopUpContainer::FollowHeightOf(const UIPopUp& popup) {
    // A popup that is not the current one may be resized too, and must not change the container.
    if (currentPopUp.Get() == &popup) SetPopupHeight(popup.GetHeight());
}

void UIPopUpContainer::OnStarted() {
    backgroundButton->OnClicked.Subscribe(*this, [] {
        ScreenManager& manager = ScreenManager::Instance();
        if (manager.CanPopupExitOnBackgroundTouch()) manager.ClosePopup({.canceled = true});
    });
}

// Going by the animator's state leaves no pending completion that could close a later popup.
void UIPopUpContainer::OnFrame() {
    // Both are needed: right after Show the animator can still rest out of sight, and the flag
    // alone is set before the movement out is over.
    if (animator->GetBool(Macros::ANIMATION_HIDDEN) && HasLeft(*animator)) Object().SetActive(false);
}

}  // namespace quendale
