/*
 * Moves the menu frame and its content in and out by setting animator flags, and runs the waiting
 * completion once the matching animator has come to rest. OnFrame watches for that, and a new
 * movement overwrites the completion of the one before.
 */
#include "game/navigation/ui_menu_container.h"

#include <utility>

#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"

namespace quendale {

void UIMenuContainer::Show(Completion action) {
    pending = std::move(action);
    Object().SetActive(true);
    Object().BringToFront();
    animator->SetBool(Macros::ANIMATION_HIDDEN, false);
    // Ends a reload that was cut short, which would otherwise keep the content out of sight.
    reloadAnimator->SetBool(Macros::ANIMATION_RELOAD, false);
}

void UIMenuContainer::Hide(bool immediate, Completion action) {
    pending = std::move(action);
    animator->SetBool(Macros::ANIMATION_HIDDEN, true);
    if (!immediate) return;
    Object().SetActive(false);
    Complete();
}

void UIMenuContainer::Reload(Completion action) {
    pending = std::move(action);
    reloadAnimator->SetBool(Macros::ANIMATION_RELOAD, true);
}

bool UIMenuContainer::IsShowing() const {
    return Object().IsActive() && !animator->GetBool(Macros::ANIMATION_HIDDEN);
}

void UIMenuContainer::SetSideLabel(const std::string& key) {
    sideText->LocalizedKey = key;
    sideText->SetText();
}

void UIMenuContainer::OnStarted() {
    backButton->OnClicked.Subscribe(*this, [] { ScreenManager::Instance().Back(); });
}

// The animators' states, unlike their reports, also cover a movement that had nothing left to do.
void UIMenuContainer::OnFrame() {
    if (!IsShowing()) {
        // The completion is handed over, since Hide overwrites pending with what it is given.
        if (HasLeft(*animator)) Hide(true, std::move(pending));
    } else if (!reloadAnimator->GetBool(Macros::ANIMATION_RELOAD)) {
        if (HasEntered(*animator)) Complete();
    } else if (HasLeft(*reloadAnimator)) {
        reloadAnimator->SetBool(Macros::ANIMATION_RELOAD, false);
        Complete();
    }
}

void UIMenuContainer::Complete() {
    // Emptied before the call, so that an action that starts another movement does not lose the
    // new completion.
    if (const Completion action = std::exchange(pending, nullptr)) action();
}

}  // namespace quendale
