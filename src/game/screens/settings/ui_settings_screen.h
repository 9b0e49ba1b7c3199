#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/settings/ui_background_item.h"

namespace quendale {

// Mirrors the player's settings. Every change goes straight to the settings manager.
class UISettingsScreen final : public UIScreen {
public:
    // These six each carry a `UIToggleSwitch`.
    Ref<Button> darkModeButton;
    Ref<Button> backgroundButton;
    Ref<Button> gridButton;
    Ref<Button> soundButton;
    Ref<Button> musicButton;
    Ref<Button> colorsButton;

    Ref<Slider> gridSlider;
    Ref<SceneObject> backgroundScroll;
    ObjectTemplate backgroundTemplate;
    Ref<SceneObject> languageContainer;
    Ref<Button> languageButton;
    Ref<Label> languageText;
    Ref<Button> contactButton;
    Ref<Button> shareButton;
    Ref<Button> privacyPolicyButton;
    // The game has no terms of its own, so this leads nowhere and is kept out of sight.
    Ref<Button> termsOfServiceButton;
    Ref<Label> versionText;
    // Whether the game asks for consent at all. If not, there are no privacy options to offer.
    std::function<bool()> usesConsentForm;

    void Show(bool back, bool immediate, Completion callback) override;
    void Hide(bool, bool, Completion) override {}

    // Refreshes every control, and selects the saved background anew.
    void UpdateValues();
    void OnBackgroundItemPressed(int index);

private:
    void OnStarted() override;

    void Setup();
    void BindSwitches();
    void BindButtons();
    void CreateBackgroundItems();

    void ShowValues();
    void ShowTexts();
    void ShowBackgroundChoice();
    void ReselectBackground();

    std::string buildNumber;
    std::vector<Ref<UIBackgroundItem>> backgroundItems;
};

UISettingsScreen& BuildSettingsScreen(SceneObject& parent);

}  // namespace quendale
