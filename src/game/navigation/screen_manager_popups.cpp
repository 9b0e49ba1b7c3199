/*
 * Opens, replaces and closes the current popup, along with the container that holds it. The base
 * popup's Hide only reports to its callback; what the player sees go is the container, at once or
 * after a delay. The popup object can therefore stay active until the next Show deactivates them
 * all.
 */
#include <algorithm>
#include <utility>

#include "game/navigation/screen_manager.h"
#include "kit/essentials/component_ext.h"
#include "platform/enum_name.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr double kHideDelay = 1;

}  // namespace

void ScreenManager::Show(POPUPS popupId, const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp* const popup = GetPopUpById(popupId);
    if (!popup) {
        console::Error("[ScreenController] Could not find popup with the given popupId: {}",
                       EnumName(popupId));
        return;
    }
    if (popup == currentPopUp.Get()) return;

    // A popup closed with delayHide may still have a hide waiting, which would take the container
    // away from under this one.
    delayedHide.Stop();
    DeactivatePopups();
    currentPopUp = popup;
    popupContainer->Show(*popup);
    popup->Show(inData, std::move(popupClosed));
    // Measured again, because filling the popup may have changed its height since the container
    // was shown.
    popupContainer->SetPopupHeight(popup->GetHeight());
    UpdateCover();
    OnShowingPopups.Raise(popupId);
}

void ScreenManager::ShowDelayed(POPUPS popupId, PopupInput inData, PopupClosed popupClosed, float delayTime) {
    auto open = [this, popupId, inData = std::move(inData), popupClosed = std::move(popupClosed)] {
        Show(popupId, inData, popupClosed);
    };
    ComponentExt::DelayedInvoke(*this, std::move(open), delayTime);
}

void ScreenManager::ClosePopup(const PopupClosing& closing) {
    // Forgotten first, so that the callback is free to navigate and to open the next popup.
    const Ref<UIPopUp> popup = std::exchange(currentPopUp, nullptr);
    if (!popup) return;
    console::Guard("popup callback", [&] { popup->Hide(closing.canceled, closing.outData); });

    // A callback that opened another popup has set currentPopUp again, and the container must then
    // stay for it.
    if (!currentPopUp && closing.delayHide) {
        delayedHide = StartRoutine(HideContainerLater());
    } else if (!currentPopUp) {
        popupContainer->Hide(false);
    }
    UpdateCover();
}

void ScreenManager::UpdatePopUpHeight(float newHeight) {
    console::Info("UpdatePopUpHeight({})", FloatToText(newHeight));
    popupContainer->SetPopupHeight(newHeight);
}

std::optional<POPUPS> ScreenManager::GetCurrentPopup() const {
    return currentPopUp ? std::optional(currentPopUp->ID) : std::nullopt;
}

UIPopUp* ScreenManager::GetPopUpById(POPUPS id) const {
    const auto found = std::ranges::find(popups, id, [](const Ref<UIPopUp>& popup) { return popup->ID; });
    return found == popups.end() ? nullptr : found->Get();
}

void ScreenManager::DropPopup() {
    // The popup's Hide is not called, so its callback stays unanswered. Callers update the cover
    // themselves.
    currentPopUp = nullptr;
    popupContainer->Hide(false);
}

void ScreenManager::DeactivatePopups() {
    for (const Ref<UIPopUp>& popup : popups) popup->Object().SetActive(false);
}

Routine ScreenManager::HideContainerLater() {
    co_await Seconds(kHideDelay);
    popupContainer->Hide(false);
}

}  // namespace quendale
