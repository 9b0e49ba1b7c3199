#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"
#include "platform/clocks.h"

namespace quendale {

// The player's choices, and what the application's rules remember about the player. It is loaded as soon as
// it is created. Read the choices freely, but change them through the setters: those save, announce and
// report the change, and return the switch's new position.
class SettingsManager final : public Singleton<SettingsManager>, public ISaveable {
public:
    // How many there are to choose from.
    static constexpr int kBackgroundCount = 4;
    static constexpr int kGridIntensityCount = 4;

    static inline WorldLocal<Event<>> OnDarkModeChanged;
    static inline WorldLocal<Event<>> OnBackgroundChanged;
    static inline WorldLocal<Event<>> OnGridChanged;
    static inline WorldLocal<Event<>> OnSoundChanged;
    static inline WorldLocal<Event<>> OnColorsChanged;

    std::string language = "en";
    bool isDarkMode = false;
    bool hasBackground = true;
    int backgroundIndex = 0;
    bool hasGrid = true;
    int gridIntensity = 0;
    bool hasMusic = true;
    bool hasSound = true;
    bool useColors = true;

    // The player rated the game or sent feedback, and is not asked again.
    bool AppRaterShown = false;
    LocalTime AppRaterNextTime;
    bool ShowedPushPermission = false;

    // All three count won games.
    static int InterstitalsInitialDelay() { return Instance().interstitalsInitialDelay; }
    static int InterstitalsDelay() { return Instance().interstitalsDelay; }
    static int AppRaterInitDelay() { return Instance().appRaterInitDelay; }

    bool SetDarkMode(bool on);
    // A negative index keeps the chosen background.
    bool SetBackground(bool on, int index);
    bool SetGrid(bool on, float intensity);
    bool SetGridIntensity(float intensity) { return SetGrid(hasGrid, intensity); }
    bool SetSound(bool on);
    bool SetMusic(bool on);
    bool SetColors(bool on);
    // Reaches the disk with the next save.
    void ChangeLanguage(const std::string& code);

    void MuteAudioForAds();
    void ResumeAudioFromAds();

    void UpdateValuesFromRemoteConfig();

    std::string SaveId() const override { return "settings_manager"; }
    Json Save() const override;

private:
    void OnCreateInstance() override;
    void OnStart() override;

    bool LoadSave();
    void ChooseFirstRunSettings();
    void ReadChoices(const SaveNode& record);
    void LoadTheme() const;

    int interstitalsInitialDelay = 5;
    int interstitalsDelay = 2;
    int appRaterInitDelay = 5;
    bool tempMusicValue = false;
    bool tempSoundValue = false;
};

namespace Macros {

// The display name of the player's language.
std::string GetLanguageExtended();

}  // namespace Macros

}  // namespace quendale
