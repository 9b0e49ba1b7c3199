/*
 * Binds the controls of the settings screen to the settings manager. A tap writes to the manager
 * first, and the control then shows what the manager holds, so the screen keeps no copy of a
 * setting. ShowValues is the path back: it copies the settings into the controls without sound and
 * without writing anything. UpdateValues does the same and also applies the saved background
 * again, which does write.
 */
#include "game/screens/settings/ui_settings_screen.h"

#include "engine/scene/world.h"
#include "game/config/analytics_manager.h"
#include "game/config/background_manager.h"
#include "game/config/languages.h"
#include "game/config/settings_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/play/game_manager.h"
#include "game/screens/settings/ui_toggle_switch.h"
#include "game/screens/share_actions.h"
#include "kit/ads/ads_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"
#include "platform/device_facts.h"
#include "platform/files.h"

namespace quendale {
namespace {

constexpr float kRefreshDelay = 0.1f;
constexpr char kBuildNumberFile[] = "buildNumber.dat";

SettingsManager& Settings() {
    return SettingsManager::Instance();
}

UIToggleSwitch& SwitchOf(const Ref<Button>& button) {
    return button->Object().Require<UIToggleSwitch>();
}

// Empty when the file cannot be read.
std::string ReadBuildNumber() {
    // A file without text gives an empty string quietly, while an exception is logged first.
    // Either way the version line simply ends after "build:".
    try {
        const auto text = ReadFile(World::Current().GetResources().StreamingFolder() / kBuildNumberFile);
        if (text) console::Info("Loaded file: {}", Trim(*text));
        return Trim(text.value_or(""));
    } catch (const std::exception& error) {
        console::Error("The build number is unknown: {}", error.what());
        return {};
    }
}

}  // namespace

void UISettingsScreen::Show(bool, bool, Completion) {
    Object().SetActive(true);
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::SETTINGS);
    // Shows the values at once, then repeats the refresh a tenth of a second later, that time with
    // the background selected anew.
    ShowValues();
    ComponentExt::DelayedInvoke(
        *this, [this] { UpdateValues(); }, kRefreshDelay);
}

void UISettingsScreen::OnStarted() {
    // Setup and the build number come before ShowValues, which needs the slider's range, the
    // thumbnails and the number. A ShowValues that ran earlier had none of them, hence the call
    // here.
    Setup();
    buildNumber = ReadBuildNumber();
    ShowValues();
}

void UISettingsScreen::Setup() {
    BindSwitches();
    BindButtons();
    // Calling an empty std::function throws, so it is tested first; with none set, the button
    // stays hidden.
    privacyPolicyButton->Object().SetActive(usesConsentForm && usesConsentForm());
    termsOfServiceButton->Object().SetActive(false);
    gridSlider->SetRange(0, static_cast<float>(GameManager::Instance().GetGridColors()));
    gridSlider->OnValueChanged.Subscribe(*this, [](float value) { Settings().SetGridIntensity(value); });
    CreateBackgroundItems();
    // The language name and the version line are composed in code and have no text key, so they
    // are written again here.
    LocalizationManager::Instance()->RegisterCallback(*this, [this] { ShowTexts(); });
}

void UISettingsScreen::BindSwitches() {
    // `toggle` changes the setting and returns the state that results. The switch shows that
    // returned state rather than assuming that the flip took effect. Passing true animates the
    // switch and plays the click.
    const auto bind = [this](const Ref<Button>& button, std::function<bool()> toggle) {
        button->OnClicked.Subscribe(*this, [button, toggle] { SwitchOf(button).SetValue(toggle(), true); });
    };
    bind(darkModeButton, [] { return Settings().SetDarkMode(!Settings().isDarkMode); });
    bind(soundButton, [] { return Settings().SetSound(!Settings().hasSound); });
    bind(musicButton, [] { return Settings().SetMusic(!Settings().hasMusic); });
    bind(colorsButton, [] { return Settings().SetColors(!Settings().useColors); });
    // When this turns the background on, ReselectBackground applies the saved index again; when it
    // turns it off, that call does nothing.
    bind(backgroundButton, [this] {
        const bool on = Settings().SetBackground(!Settings().hasBackground, -1);
        ShowBackgroundChoice();
        ReselectBackground();
        return on;
    });
    // Hands over the slider's present position along with the switch, and lets the slider move
    // only while the grid is on.
    bind(gridButton, [this] {
        const bool on = Settings().SetGrid(!Settings().hasGrid, gridSlider->Value());
        gridSlider->SetInteractable(on);
        return on;
    });
}

void UISettingsScreen::BindButtons() {
    languageButton->OnClicked.Subscribe(*this, [this] {
        // The popup stays open after a choice, so the language may change several times; the
        // screen is refreshed once it closes.
        ScreenManager::Instance().Show(
            POPUPS::LANGUAGE, {}, [screen = Ref(this)](bool, const PopupOutput&) { screen->UpdateValues(); });
    });
    privacyPolicyButton->OnClicked.Subscribe(*this, [] {
        // Without an ads manager the tap does nothing.
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowPrivacyOptionsForm("Privacy_Policy");
    });
    contactButton->OnClicked.Subscribe(*this, [] { shareActions->ContactUs(); });
    shareButton->OnClicked.Subscribe(*this, [] { shareActions->ShareApp(); });
}

void UISettingsScreen::CreateBackgroundItems() {
    backgroundScroll->DestroyChildrenNow();
    // The item's index is the background's index in the manager, which is what a tap saves and
    // what ShowBackgroundChoice compares.
    for (int index = 0; index < BackgroundManager::Instance().GetBackgroundCount(); ++index) {
        auto& item = backgroundScroll->Instantiate<UIBackgroundItem>(backgroundTemplate);
        item.Setup(index, *this);
        backgroundItems.emplace_back(item);
    }
}

void UISettingsScreen::UpdateValues() {
    ShowValues();
    ReselectBackground();
}

void UISettingsScreen::OnBackgroundItemPressed(int index) {
    Settings().SetBackground(true, index);
    ShowBackgroundChoice();
}

void UISettingsScreen::ReselectBackground() {
    // The check matters: OnBackgroundItemPressed passes true to SetBackground, so without it a
    // mere refresh would ask for a background that the player has switched off.
    if (Settings().hasBackground) OnBackgroundItemPressed(Settings().backgroundIndex);
}

void UISettingsScreen::ShowValues() {
    const SettingsManager& settings = Settings();
    SwitchOf(darkModeButton).SetValue(settings.isDarkMode, false);
    SwitchOf(backgroundButton).SetValue(settings.hasBackground, false);
    SwitchOf(gridButton).SetValue(settings.hasGrid, false);
    SwitchOf(soundButton).SetValue(settings.hasSound, false);
    SwitchOf(musicButton).SetValue(settings.hasMusic, false);
    SwitchOf(colorsButton).SetValue(settings.useColors, false);
    ShowBackgroundChoice();
    gridSlider->SetInteractable(settings.hasGrid);
    // A notifying call would reach the OnValueChanged handler and write the intensity back to the
    // settings during a plain refresh.
    gridSlider->SetValueWithoutNotify(static_cast<float>(settings.gridIntensity));
    ShowTexts();
    // The board that waits behind the settings is spelled in the present language.
    languageContainer->SetActive(!GameManager::Instance().IsGameInProgress());
}

void UISettingsScreen::ShowTexts() {
    languageText->SetText(Macros::GetLanguageExtended());
    versionText->SetText(fmt::format("{} {}     build:{}", Localized("SETTINGS_VERSION"),
                                     Service<DeviceFacts>().applicationVersion, buildNumber));
}

void UISettingsScreen::ShowBackgroundChoice() {
    for (const Ref<UIBackgroundItem>& item : backgroundItems) {
        item->SetActive(Settings().hasBackground);
        // The saved index alone is not enough. With index 2 and the background on, item 2 is
        // selected; with the background off, none is, and none can be tapped.
        item->SetSelected(Settings().hasBackground && item->Index() == Settings().backgroundIndex);
    }
}

}  // namespace quendale
