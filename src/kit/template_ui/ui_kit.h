#pragma once

#include <functional>
#include <string>

#include "kit/essentials/component_ext.h"
#include "kit/template_ui/basic_screen_manager.h"

// The navigation kit whose screens are known by a game's own enumeration, which has `MAIN` and `DAILY`.
namespace quendale::UI {

template <class Id>
using Screen = template_ui::BasicScreen<Id>;
using template_ui::Popup;
using template_ui::PopupAnimation;
using template_ui::PopupManager;
using template_ui::ScreenAnimation;
using template_ui::TransitionInfo;

// Starts with every screen hidden, and leaves the first showing to whoever hears `OnInitialized`.
template <class Id>
class ScreenManager final : public template_ui::BasicScreenManager<ScreenManager<Id>, Id> {
public:
    ScreenManager() { this->homeScreenId = Id::MAIN; }

    Event<> OnInitialized;
    // For the game's analytics: hears the name of each screen that is shown.
    std::function<void(const std::string&)> logScreen;

    void ShowDelayed(Id id, float delay) {
        ComponentExt::DelayedInvoke(
            *this, [this, id] { this->Show(id); }, delay);
    }

    void AddMainToBackstack() { this->backStack.push_back(Id::MAIN); }

    void GoToDailyChallenge() {
        this->Show(Id::DAILY);
        this->backStack = {Id::MAIN};
    }

private:
    void OnStart() override {
        ScreenManager::BasicScreenManager::OnStart();
        this->OnShowingScreen.Subscribe(*this, [this](Id id) {
            if (logScreen) logScreen(this->NameOf(id));
        });
        OnInitialized.Raise();
    }
};

}  // namespace quendale::UI
