/*
 * Switches between full screens, which lie over one another, and menu windows, which share one
 * frame. Show updates the back stack and the current screen, Present starts the visible change,
 * and PutAwayOthers clears up once the newcomer has arrived or its time has run out. A switch may
 * interrupt another, so the clearing up goes by the screen in front when it runs, not by the one
 * it was started for.
 */
#include <algorithm>
#include <utility>

#include "game/navigation/screen_manager.h"
#include "kit/essentials/component_ext.h"
#include "platform/enum_name.h"

namespace quendale {
namespace {

// How long a screen that does not report is given to come, and one that was told to hide to go.
constexpr double kLongestEntry = 0.8;
constexpr double kLongestExit = 0.6;
constexpr float kPopupExitTime = 0.5f;

}  // namespace

void ScreenManager::Show(SCREENS screenId, bool back, bool immediate) {
    UIScreen* const target = GetScreenById(screenId);
    if (!target) {
        console::Error("[ScreenController] Could not find screen with the given screenId: {}",
                       EnumName(screenId));
        return;
    }
    // A screen that is current but not in front, as after PrepareForDeeplink, still has to be
    // presented.
    if (target == currentScreen.Get() && target == frontScreen.Get()) return;

    if (!back && currentScreen && currentScreen.Get() != target) backStack.push_back(currentScreen->ID);
    // There is one board, so a new game leaves no earlier one to go back to.
    if (target->ID == SCREENS::GAME) std::erase(backStack, SCREENS::GAME);
    if (currentPopUp && !currentPopUp->outlivesScreen) DropPopup();

    currentScreen = target;
    Present(*target, back, immediate);
    UpdateCover();
    OnShowingScreen.Raise(screenId);
}

void ScreenManager::Back() {
    if (backStack.empty()) {
        console::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    const SCREENS id = PopBackStack();
    Show(id, true, id == SCREENS::MAIN || id == SCREENS::GAME);
}

void ScreenManager::BackToMenu() {
    Show(PopBackStack(), true, false);
}

void ScreenManager::BackToCreateMessage() {
    PopBackStack();
    // The composer needs somewhere to go back to: a stack of MAIN alone is emptied by the pop and
    // filled with MAIN again.
    if (backStack.empty()) backStack.push_back(SCREENS::MAIN);
    Show(SCREENS::MESSAGE_CREATE, true, false);
}

void ScreenManager::BackToMain(bool immediate) {
    if (!immediate) {
        ClosePopup();
        ComponentExt::DelayedInvoke(
            *this, [this] { BackToMain(true); }, kPopupExitTime);
        return;
    }
    if (currentPopUp) DropPopup();
    if (menuContainer) menuContainer->Hide(true);
    // With both forgotten, Show neither takes MAIN for already open nor pushes the screen that was
    // left.
    currentScreen = nullptr;
    frontScreen = nullptr;
    DeactivateScreens();
    GoTo(SCREENS::MAIN, {});
}

void ScreenManager::PrepareForDeeplink() {
    backStack = {SCREENS::MAIN, SCREENS::MESSAGE};
    // The front screen stays as it is. The next Show pushes this one, so that the stack reads
    // MAIN, MESSAGE, MESSAGE_RECEIVED.
    currentScreen = GetScreenById(SCREENS::MESSAGE_RECEIVED);
    UpdateCover();
}

std::optional<SCREENS> ScreenManager::GetCurrentScreen() const {
    return currentScreen ? std::optional(currentScreen->ID) : std::nullopt;
}

UIScreen* ScreenManager::GetScreenById(SCREENS id) const {
    const auto found = std::ranges::find(screens, id, [](const Ref<UIScreen>& screen) { return screen->ID; });
    if (found != screens.end()) return found->Get();
    return id == SCREENS::MAIN ? nullptr : GetScreenById(SCREENS::MAIN);
}

void ScreenManager::GoTo(SCREENS screenId, std::vector<SCREENS> wayBack) {
    Show(screenId);
    // Set after Show, which pushes the screen being left. From COINS to MESSAGE_CREATE the stack
    // gains COINS and is then replaced by MAIN, MESSAGE.
    backStack = std::move(wayBack);
}

SCREENS ScreenManager::PopBackStack() {
    if (backStack.empty()) return SCREENS::MAIN;
    const SCREENS top = backStack.back();
    backStack.pop_back();
    return top;
}

void ScreenManager::Present(UIScreen& target, bool back, bool immediate) {
    const Ref<UIScreen> previous = std::exchange(frontScreen, target);
    if (target.IsMenuWindow && previous && previous->IsMenuWindow) {
        // The frame stays and only its content changes. Of two quick switches, the second drops
        // the first completion, so just the last window is placed.
        menuContainer->Reload([=, this, window = Ref(target)] { PlaceInFrame(*window, back, immediate); });
        return;
    }

    // An earlier round of clearing up could otherwise hide the screen behind before this one has
    // covered it.
    puttingAway.Stop();
    const auto entered = std::make_shared<bool>(false);
    const Completion report = [entered] { *entered = true; };
    if (target.IsMenuWindow) {
        menuContainer->Show(report);
        PlaceInFrame(target, back, immediate);
    } else {
        // A screen either enters over what was there, or stands ready behind it and is revealed.
        const bool frameShowing = menuContainer && menuContainer->IsShowing();
        const bool revealed = immediate || (back && frameShowing);
        if (!revealed) target.Object().BringToFront();
        if (std::ranges::count(standingScreens, Ref(target)) == 0) standingScreens.emplace_back(target);
        target.Show(back, revealed, report);
        if (revealed && frameShowing) menuContainer->Hide(false);
        if (revealed) report();
    }
    puttingAway = StartRoutine(PutAwayOthers(entered));
}

void ScreenManager::PlaceInFrame(UIScreen& window, bool back, bool immediate) {
    for (const Ref<UIScreen>& screen : screens) {
        if (screen->IsMenuWindow) screen->Object().SetActive(false);
    }
    window.Show(back, immediate, {});
    menuContainer->SetSideLabel(window.MenuWindowSideTextTag);
}

// Clears up after every switch so far, also those that were interrupted.
Routine ScreenManager::PutAwayOthers(std::shared_ptr<const bool> entered) {
    // Screens that ignore their callback, such as UIDefaultScreen, leave the flag unset, and the
    // deadline ends the wait for them.
    const double deadline = Time().now + kLongestEntry;
    while (!*entered && Time().now < deadline) co_await NextFrame();

    // The list is emptied first, so the front screen can be put back while the old entries are
    // walked. After quick switches through three full screens, the first two are told to hide and
    // the third stays listed.
    for (const Ref<UIScreen>& screen : std::exchange(standingScreens, {})) {
        if (screen == frontScreen) {
            standingScreens.push_back(screen);
        } else {
            screen->Hide(false, true, {});
        }
    }
    // A frame that is already leaving with its animation no longer counts as showing and is left
    // to finish.
    if (!frontScreen->IsMenuWindow && menuContainer && menuContainer->IsShowing()) menuContainer->Hide(true);

    co_await Seconds(kLongestExit);
    for (const Ref<UIScreen>& screen : screens) {
        if (!screen->IsMenuWindow && screen != frontScreen) screen->Object().SetActive(false);
    }
}

void ScreenManager::DeactivateScreens() {
    standingScreens.clear();
    for (const Ref<UIScreen>& screen : screens) screen->Object().SetActive(false);
}

}  // namespace quendale
