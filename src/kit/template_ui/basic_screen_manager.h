/*
 * Drives navigation between pages: it finds a page by id, hides the old one, shows the new one and
 * remembers the way back. `OnStart` prepares and hides the listed pages and listens for the back
 * key, but opens none; that takes a call of `Show`. A forward move pushes the page being left,
 * while `Back` pops an id and shows it with `back` set, so the return is not recorded again. The
 * back key is offered to the popups first, then quits on the home page or goes back elsewhere.
 */
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/input.h"
#include "kit/essentials/singleton_component.h"
#include "kit/template_ui/animated_screen.h"
#include "kit/template_ui/popup_manager.h"
#include "platform/enum_name.h"

namespace quendale::template_ui {

// Shows one screen at a time, keeps the way back and answers the back key. `Id` is a text or an enumeration,
// and `Self` the manager that derives from this.
template <class Self, class Id>
class BasicScreenManager : public SingletonComponent<Self> {
public:
    using Screen = BasicScreen<Id>;

    // Has to be the id of a listed screen, or `Home` finds nothing to show.
    Id homeScreenId{};
    std::vector<Ref<Screen>> screens;
    // Optional. The back key goes to it first.
    Ref<PopupManager> popupManager;

    // From and to. Not raised for the very first screen.
    Event<const Id&, const Id&> OnSwitchingScreens;
    // Follows `OnSwitchingScreens`, and is raised for the first screen too.
    Event<const Id&> OnShowingScreen;

    Screen* CurrentScreen() const { return currentScreen.Get(); }

    void Show(const Id& id, bool back = false, bool immediate = false) {
        console::Info("[ScreenController] Showing screen {}", NameOf(id));
        Screen* const target = GetScreenById(id);
        if (!target) {
            return console::Error("[ScreenController] Could not find screen with the given screenId: {}",
                                  NameOf(id));
        }
        // Without this, asking for the current screen would hide it, push it on the back stack and
        // show it again.
        if (target == CurrentScreen()) return;

        // The target becomes current before any event, so handlers that call `CurrentScreen`
        // already get the new one.
        if (const Ref<Screen> previous = std::exchange(currentScreen, target)) {
            if (!back) backStack.push_back(previous->id);
            previous->Hide(back, immediate);
            OnSwitchingScreens.Raise(previous->id, target->id);
        }
        target->Show(back, immediate);
        OnShowingScreen.Raise(target->id);
    }

    void Back() {
        if (backStack.empty()) {
            return console::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        }
        // Has to be a copy, since `pop_back` destroys the element before `Show` uses it.
        const Id id = backStack.back();
        backStack.pop_back();
        Show(id, true);
    }

    // Goes home when that screen is not on the way back.
    void BackTo(const Id& id) {
        while (!backStack.empty() && backStack.back() != id) backStack.pop_back();
        // From D with A, B, C on the stack, `BackTo(B)` drops C, and `Back` then pops B and leaves
        // A. An unknown id empties the stack and ends at home.
        backStack.empty() ? Home() : Back();
    }

    void Home() {
        ClearBackStack();
        Show(homeScreenId, true);
    }

    void ClearBackStack() { backStack.clear(); }

protected:
    static std::string NameOf(const Id& id) {
        if constexpr (std::is_enum_v<Id>) {
            return std::string(EnumName(id));
        } else {
            return id;
        }
    }

    void OnStart() override {
        for (const Ref<Screen>& screen : screens) {
            screen->Object().template GetOrAdd<CanvasGroup>();
            screen->Initialize();
            screen->Object().SetActive(true);
            // Immediate, so screens do not play their leaving animation as the scene opens.
            screen->Hide(false, true);
        }
        Input::Current().OnKey.Subscribe(*this, [this](Key key) {
            if (key == Key::Escape && this->IsActiveAndEnabled()) OnBackKey();
        });
    }

    std::vector<Id> backStack;

private:
    Screen* GetScreenById(const Id& id) const {
        const auto found =
            std::ranges::find(screens, id, [](const Ref<Screen>& screen) { return screen->id; });
        if (found != screens.end()) return found->Get();
        console::Error("[ScreenTransitionController] No Screen exists with the id {}", NameOf(id));
        return nullptr;
    }

    void OnBackKey() {
        // A popup that was closed uses up the key press.
        if (popupManager && popupManager->CloseActivePopup()) return;
        const bool atHome = currentScreen && currentScreen->id == homeScreenId;
        atHome ? World::Current().RequestQuit() : Back();
    }

    Ref<Screen> currentScreen;
};

}  // namespace quendale::template_ui
