/*
 * Opens the home screen at the start and ties a button to the manager's way back. The button
 * listens for screen switches and fades in or out by whether the current screen is home.
 */
#include "kit/template_ui/brindlewick.h"

#include "engine/motion/tween.h"
#include "engine/ui/pointer_target.h"

namespace quendale::Brindlewick {

void BrindlewickScreenManager::OnStart() {
    // Has to come first, because it hides the listed screens, home included.
    BasicScreenManager::OnStart();
    Show(homeScreenId, false, true);
}

void ScreenBackButton::OnStart() {
    const Ref<BrindlewickScreenManager> manager = BrindlewickScreenManager::Instance();
    if (!manager) return;
    Object().Require<Button>().OnClicked.Subscribe(*manager, &BrindlewickScreenManager::Back);
    manager->OnSwitchingScreens.Subscribe(*this, [this] { Follow(fadeDuration); });
    // The first screen raises no switch event, so the button sets its state once here, without a
    // fade.
    Follow(0);
}

void ScreenBackButton::Follow(float seconds) {
    const BrindlewickScreenManager& manager = *BrindlewickScreenManager::Instance();
    const bool shown = manager.CurrentScreen() && manager.CurrentScreen()->id != manager.homeScreenId;
    CG().interactable = shown;
    Tween(Object(), Property::Alpha, shown ? 1 : 0, {.duration = seconds});
}

}  // namespace quendale::Brindlewick
