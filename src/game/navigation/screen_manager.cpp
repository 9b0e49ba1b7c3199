/*
 * Starts the navigator with the screens and popups inactive, opens the reward overlay and decides
 * who answers the pointer. The overlay comes before the popup, and the popup before the front
 * screen. UpdateCover works that out afresh from the present state, so a step that changes the
 * screen, the popup or the overlay has to call it afterwards.
 */
#include "game/navigation/screen_manager.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "game/navigation/debug_readout.h"
#include "platform/enum_name.h"

namespace quendale {
namespace {

// What does not answer still catches the pointer, so a second tap never falls through something that is
// leaving.
void SetAnswering(const Component& component, bool on) {
    component.Object().GetOrAdd<CanvasGroup>().interactable = on;
}

}  // namespace

void ScreenManager::OnCreateInstance() {
    DeactivateScreens();
    DeactivatePopups();
    if (menuContainer) menuContainer->Object().SetActive(false);
    if (popupContainer) popupContainer->Object().SetActive(false);
}

void ScreenManager::OnStart() {
    if (debugButton && debugText) ToggleOnClick(*debugButton, *debugText);
}

void ScreenManager::OnLateFrame() {
    // Screens bring themselves to the front as they see fit, and must not bury an open popup.
    if (currentPopUp) popupContainer->Object().BringToFront();
    if (debugText && debugText->IsActiveAndEnabled() && currentScreen) WriteDebugText();
}

void ScreenManager::ShowOverlay(int transactionID, OVERLAY type, Completion closeCallback, int trophyIndex,
                                int stars) {
    // The overlay no longer counts as open when this runs, and the caller's callback may already
    // have opened a popup or switched screens, so the cover is worked out last.
    const Completion closed = [this, closeCallback = std::move(closeCallback)] {
        if (closeCallback) console::Guard("overlay callback", closeCallback);
        UpdateCover();
    };
    switch (type) {
        case OVERLAY::CAMPAIGN_TROPHY:
            checkpointOverlay->OpenCampaingTrophyReward(transactionID, closed, trophyIndex, stars);
            break;
        case OVERLAY::CAMPAIGN_CHECKPOINT:
            checkpointOverlay->OpenCampaingCheckpointReward(transactionID, closed);
            break;
        case OVERLAY::DAILY_REWARD: checkpointOverlay->OpenDailyReward(transactionID, closed); break;
    }
    UpdateCover();
}

std::optional<SCREENS> ScreenManager::UncoveredScreen() const {
    // After PrepareForDeeplink the current screen is not the one in sight, so neither of them
    // counts as uncovered.
    if (currentPopUp || IsOverlayOpen() || currentScreen != frontScreen) return std::nullopt;
    return GetCurrentScreen();
}

void ScreenManager::UpdateCover() {
    const UIScreen* answering = currentPopUp || IsOverlayOpen() ? nullptr : frontScreen.Get();
    for (const Ref<UIScreen>& screen : screens) SetAnswering(*screen, screen.Get() == answering);
    if (menuContainer) SetAnswering(*menuContainer, answering && answering->IsMenuWindow);
    if (popupContainer) SetAnswering(*popupContainer, currentPopUp && !IsOverlayOpen());

    const std::optional<SCREENS> uncovered = UncoveredScreen();
    // Stored before the event is raised, so a listener that navigates compares with the new value.
    // A popup opening over MAIN turns MAIN into nothing and raises once; repeated calls stay
    // quiet.
    if (std::exchange(announcedScreen, uncovered) != uncovered) OnCoverChanged->Raise();
}

void ScreenManager::WriteDebugText() {
    std::string text;
    for (const SCREENS id : backStack) text += fmt::format("{}\n", EnumName(id));
    debugText->SetText(fmt::format("{}c:{}", text, EnumName(currentScreen->ID)));
}

}  // namespace quendale
