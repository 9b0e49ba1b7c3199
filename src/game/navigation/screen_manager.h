#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/navigation/navigation_ids.h"
#include "game/navigation/notices.h"
#include "game/navigation/popup_data.h"
#include "game/navigation/ui_menu_container.h"
#include "game/navigation/ui_pop_up.h"
#include "game/navigation/ui_pop_up_container.h"
#include "game/navigation/ui_screen.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// How the current popup closes: what it reports to its callback, and how soon the container goes.
struct PopupClosing {
    bool canceled = false;
    // The popup stays in sight a while, so that the next screen covers it.
    bool delayHide = false;
    PopupOutput outData;
};

// The game's one navigator: a current screen with a back stack, at most one popup, a toast and a reward
// overlay. Any call may come in the middle of any transition; only what is in front answers the pointer, and
// whatever was left behind is put away.
class ScreenManager final : public Singleton<ScreenManager> {
public:
    using SCREENS = quendale::SCREENS;
    using POPUPS = quendale::POPUPS;
    using OVERLAY = quendale::OVERLAY;
    using FINISH_FROM = quendale::FINISH_FROM;
    using PopupClosed = quendale::PopupClosed;

    // The full screens and the two containers are siblings.
    Ref<UIMenuContainer> menuContainer;
    std::vector<Ref<UIScreen>> screens;
    Ref<UIPopUpContainer> popupContainer;
    std::vector<Ref<UIPopUp>> popups;
    Ref<Toast> messageView;
    Ref<RewardOverlay> checkpointOverlay;
    // Optional: a button with an image that toggles a read-out of the back stack.
    Ref<Button> debugButton;
    Ref<Label> debugText;

    Event<SCREENS> OnShowingScreen;
    Event<POPUPS> OnShowingPopups;
    // `IsUncovered` has changed for some screen. When a popup or the overlay closes, its callback runs first.
    static inline WorldLocal<Event<>> OnCoverChanged;

    // `back` marks a return: nothing is pushed, and the screen keeps its state.
    void Show(SCREENS screenId, bool back = false, bool immediate = false);
    void Back();
    // Like `Back`, but always animated.
    void BackToMenu();
    // To the composer, in place of the screen on top of the back stack.
    void BackToCreateMessage();
    // Forgets the back stack. Unless `immediate`, it first closes the popup and gives it time to go.
    void BackToMain(bool immediate);

    // Shortcuts for links. Going back from them leads to the main screen by the usual way.
    void GoToCampaign() { GoTo(SCREENS::CAMPAIGN, {SCREENS::MAIN}); }
    void GoToClassic() { GoTo(SCREENS::CLASSIC, {SCREENS::MAIN}); }
    void GoToDaily() { GoTo(SCREENS::DAILY, {SCREENS::MAIN}); }
    void GoToMessage() { GoTo(SCREENS::MESSAGE, {SCREENS::MAIN}); }
    void GoToSettings() { GoTo(SCREENS::SETTINGS, {SCREENS::MAIN}); }
    void GoToSecretMessageCreate() { GoTo(SCREENS::MESSAGE_CREATE, {SCREENS::MAIN, SCREENS::MESSAGE}); }
    // Makes the next screen seem to have been entered from the received messages.
    void PrepareForDeeplink();

    // Nothing before the first `Show`.
    std::optional<SCREENS> GetCurrentScreen() const;
    // The main screen stands in for one that is not registered.
    UIScreen* GetScreenById(SCREENS id) const;
    // Whether that screen is the current one, with no popup or overlay over it.
    bool IsUncovered(SCREENS id) const { return UncoveredScreen() == id; }

    // Replaces an open popup, whose callback never runs. Does nothing when this one is open already.
    void Show(POPUPS popupId, const PopupInput& inData = {}, PopupClosed popupClosed = {});
    void ShowDelayed(POPUPS popupId, PopupInput inData, PopupClosed popupClosed, float delayTime);
    void ClosePopup(const PopupClosing& closing = {});
    bool CanPopupExitOnBackgroundTouch() const { return !currentPopUp || currentPopUp->backgroundExit; }
    void UpdatePopUpHeight(float newHeight);
    std::optional<POPUPS> GetCurrentPopup() const;
    UIPopUp* GetPopUpById(POPUPS id) const;

    void ShowMessage(const std::string& message) { messageView->ShowText(message); }
    void HideMessage() { messageView->Hide(); }
    void ShowOverlay(int transactionID, OVERLAY type, Completion closeCallback = {}, int trophyIndex = 0,
                     int stars = 0);

private:
    void OnCreateInstance() override;
    void OnStart() override;
    void OnLateFrame() override;

    void GoTo(SCREENS screenId, std::vector<SCREENS> wayBack);
    SCREENS PopBackStack();
    void Present(UIScreen& target, bool back, bool immediate);
    void PlaceInFrame(UIScreen& window, bool back, bool immediate);
    Routine PutAwayOthers(std::shared_ptr<const bool> entered);
    void DeactivateScreens();

    void DropPopup();
    void DeactivatePopups();
    Routine HideContainerLater();

    bool IsOverlayOpen() const { return checkpointOverlay && checkpointOverlay->IsOpen(); }
    std::optional<SCREENS> UncoveredScreen() const;
    void UpdateCover();

    void WriteDebugText();

    std::vector<SCREENS> backStack;
    Ref<UIScreen> currentScreen;
    // What the player sees. It differs from the current screen only after `PrepareForDeeplink`.
    Ref<UIScreen> frontScreen;
    // The full screens that were shown and have not been told to hide since.
    std::vector<Ref<UIScreen>> standingScreens;
    RoutineHandle puttingAway;

    Ref<UIPopUp> currentPopUp;
    RoutineHandle delayedHide;

    std::optional<SCREENS> announcedScreen;
};

}  // namespace quendale
