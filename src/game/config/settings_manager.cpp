/*
 * Keeps the player's choices and the delays for adverts and rating, and passes each change on to
 * the systems it affects. At creation the values come from the save or, on a first run, from the
 * device language and the remote settings; OnStart then applies the theme and the sound switches.
 * The setters store the field first and end in Publish, except ChangeLanguage, which neither saves
 * nor raises an event here. Later remote updates refresh the delays but leave the player's choices
 * alone.
 */
#include "game/config/settings_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/languages.h"
#include "game/config/macros_tables.h"
#include "game/config/remote_config.h"
#include "game/config/sound_manager.h"
#include "kit/essentials/native_tools.h"
#include "kit/localization/localization_manager.h"
#include "kit/theme/theme_manager.h"
#include "platform/console.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace quendale {
namespace {

using FirebaseMacros::SETTINGS_PROPERTY;

// From dark_mode to use_colors, the names serve both the save record and the remote first-run
// JSON, since ReadChoices reads either. Renaming one loses that choice in existing saves as well
// as in the remote text.
constexpr char kLanguage[] = "language";
constexpr char kDarkMode[] = "dark_mode";
constexpr char kHasBackground[] = "has_background";
constexpr char kBackgroundIndex[] = "background_index";
constexpr char kHasGrid[] = "has_grid";
constexpr char kGridIntensity[] = "grid_intensity";
constexpr char kHasSound[] = "has_sound";
constexpr char kHasMusic[] = "has_music";
constexpr char kUseColors[] = "use_colors";
constexpr char kInterstitialInitDelay[] = "interstitial_init_delay";
constexpr char kInterstitialDelay[] = "interstitial_delay";
constexpr char kAppRaterInitDelay[] = "appRaterInitDelay";
constexpr char kAppRaterShown[] = "appRaterShown";
constexpr char kAppRaterNextTime[] = "appRaterNextTime";
constexpr char kShowedPushPermission[] = "showed_push_permission";

// Compares in lower case and falls back to English for a code that the table lacks: "pt-PT" gives
// "pt", and an unlisted "xx" gives "en".
std::string OfferedLanguage(std::string_view wanted) {
    const std::string code = ToLower(wanted);
    if (code == "pt-pt") return "pt";
    return std::ranges::count(*Macros::languages, code, &Language::code) > 0 ? code : "en";
}

// A device may report Brazilian Portuguese as a language and a country.
std::string DeviceLanguage() {
    const std::string code = NativeTools::GetLanguageCode();
    return code == "pt" && NativeTools::GetCountryCode() == "br" ? "pt-br" : code;
}

// Checks the range before the cast, so a huge, negative or NaN value gives 0 instead of an
// undefined conversion. With a count of 4, 2.9 gives 2 and 4 gives 0.
int InRangeOrFirst(double index, int count) {
    return index >= 0 && index < count ? static_cast<int>(index) : 0;
}

// Assign the field before calling this, because saving reads the fields through Save() and the
// event carries no arguments.
template <class... Values>
void Publish(Event<>& changed, SETTINGS_PROPERTY property, Values... values) {
    if (SaveManager* saves = SaveManager::Instance()) saves->ForceSaveNow();
    changed.Raise();
    GameAnalytics().LogSettingsChange(property, values...);
}

}  // namespace

void SettingsManager::OnCreateInstance() {
    if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);

    // Set before loading, since LoadSave keeps this time when the stored one does not parse.
    AppRaterNextTime = LocalNow();
    if (!LoadSave()) ChooseFirstRunSettings();
    // Runs after both paths, so a stored code that is not offered is replaced just like an unknown
    // device language.
    language = OfferedLanguage(language);
    FirebaseManager::OnRemoteConfigUpdated->Subscribe(*this, &SettingsManager::UpdateValuesFromRemoteConfig);
}

// The switches set here win over those that SoundManager loaded from its own record.
void SettingsManager::OnStart() {
    LoadTheme();
    SoundManager::Instance().SetSoundTypeOnOff(SoundType::Music, hasMusic);
    SoundManager::Instance().SetSoundTypeOnOff(SoundType::SoundEffect, hasSound);
}

bool SettingsManager::SetDarkMode(bool on) {
    isDarkMode = on;
    LoadTheme();
    Publish(*OnDarkModeChanged, SETTINGS_PROPERTY::DARK_MODE, on);
    return on;
}

bool SettingsManager::SetBackground(bool on, int index) {
    hasBackground = on;
    if (index >= 0) backgroundIndex = InRangeOrFirst(index, kBackgroundCount);
    Publish(*OnBackgroundChanged, SETTINGS_PROPERTY::BACKGROUND, on, backgroundIndex);
    return on;
}

bool SettingsManager::SetGrid(bool on, float intensity) {
    hasGrid = on;
    // Unlike a negative background index, a negative intensity does not keep the old choice: it
    // gives 0.
    gridIntensity = InRangeOrFirst(intensity, kGridIntensityCount);
    Publish(*OnGridChanged, SETTINGS_PROPERTY::GRID, on, gridIntensity);
    return on;
}

bool SettingsManager::SetSound(bool on) {
    hasSound = on;
    SoundManager::Instance().SetSoundTypeOnOff(SoundType::SoundEffect, on);
    Publish(*OnSoundChanged, SETTINGS_PROPERTY::SOUND, on);
    return on;
}

// Shares OnSoundChanged with SetSound, so a listener must read both fields to learn which one
// changed.
bool SettingsManager::SetMusic(bool on) {
    hasMusic = on;
    SoundManager::Instance().SetSoundTypeOnOff(SoundType::Music, on);
    Publish(*OnSoundChanged, SETTINGS_PROPERTY::MUSIC, on);
    return on;
}

bool SettingsManager::SetColors(bool on) {
    useColors = on;
    Publish(*OnColorsChanged, SETTINGS_PROPERTY::COLORS, on);
    return on;
}

// The code is stored as given; OfferedLanguage checks it at the next load. LocalizationManager
// must exist by now.
void SettingsManager::ChangeLanguage(const std::string& code) {
    language = code;
    LocalizationManager::Instance()->ChangeLanguage(language);
    GameAnalytics().LogSettingsChange(SETTINGS_PROPERTY::LANGUAGE, language);
}

// Remembers both switches first, because the setters below overwrite them. Pair each call with
// ResumeAudioFromAds: a second call in between would remember the muted state, and resuming
// without a call would apply the initial false values.
void SettingsManager::MuteAudioForAds() {
    tempMusicValue = hasMusic;
    tempSoundValue = hasSound;
    SetMusic(false);
    SetSound(false);
}

void SettingsManager::ResumeAudioFromAds() {
    SetMusic(tempMusicValue);
    SetSound(tempSoundValue);
}

// The static getters return the new delays at once, and the next save includes them, so a later
// launch starts from them.
void SettingsManager::UpdateValuesFromRemoteConfig() {
    using namespace FirebaseMacros;
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_INTERSTITIAL_INIT_DELAY, interstitalsInitialDelay);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_INTERSTITIAL_DELAY, interstitalsDelay);
    RemoteConfig::GetRemoteValue(REMOTE_CONFIG_APPRATER_INIT_DELAY, appRaterInitDelay);
}

Json SettingsManager::Save() const {
    return {
        {kLanguage, language},
        {kDarkMode, isDarkMode},
        {kHasBackground, hasBackground},
        {kBackgroundIndex, backgroundIndex},
        {kHasGrid, hasGrid},
        {kGridIntensity, gridIntensity},
        {kHasSound, hasSound},
        {kHasMusic, hasMusic},
        {kUseColors, useColors},
        {kInterstitialInitDelay, interstitalsInitialDelay},
        {kInterstitialDelay, interstitalsDelay},
        {kAppRaterInitDelay, appRaterInitDelay},
        {kAppRaterShown, AppRaterShown},
        {kAppRaterNextTime, ToCompactText(AppRaterNextTime)},
        {kShowedPushPermission, ShowedPushPermission},
    };
}

// Each read passes the field's current value as the fallback for a key that the record lacks.
// False means there was no record, which makes OnCreateInstance choose the first-run settings.
bool SettingsManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) return false;

    language = (*record)[kLanguage].AsText(language);
    ReadChoices(*record);
    interstitalsInitialDelay = (*record)[kInterstitialInitDelay].AsInt(interstitalsInitialDelay);
    interstitalsDelay = (*record)[kInterstitialDelay].AsInt(interstitalsDelay);
    appRaterInitDelay = (*record)[kAppRaterInitDelay].AsInt(appRaterInitDelay);
    AppRaterShown = (*record)[kAppRaterShown].AsBool(AppRaterShown);
    ShowedPushPermission = (*record)[kShowedPushPermission].AsBool(ShowedPushPermission);

    const std::string nextTime = (*record)[kAppRaterNextTime].AsText();
    AppRaterNextTime = ParseCompactTime(nextTime).value_or(AppRaterNextTime);
    return true;
}

void SettingsManager::ChooseFirstRunSettings() {
    language = DeviceLanguage();

    std::string text;
    if (!RemoteConfig::GetRemoteValue(FirebaseMacros::REMOTE_CONFIG_SETTINGS, text)) return;
    try {
        ReadChoices(SaveNode(ParseJson(text)));
    } catch (const RecordError& error) {
        console::Error("The remote first-run settings are ignored: {}", ForLog(error.what()));
    }
    // A feature that is off starts at its first variant, so switching it on later does not bring
    // up a remote index.
    if (!hasBackground) backgroundIndex = 0;
    if (!hasGrid) gridIntensity = 0;
}

// The range checks come last so that they cover either source: a background_index of 7 becomes 0.
void SettingsManager::ReadChoices(const SaveNode& record) {
    isDarkMode = record[kDarkMode].AsBool(isDarkMode);
    hasBackground = record[kHasBackground].AsBool(hasBackground);
    backgroundIndex = record[kBackgroundIndex].AsInt(backgroundIndex);
    hasGrid = record[kHasGrid].AsBool(hasGrid);
    gridIntensity = record[kGridIntensity].AsInt(gridIntensity);
    hasSound = record[kHasSound].AsBool(hasSound);
    hasMusic = record[kHasMusic].AsBool(hasMusic);
    useColors = record[kUseColors].AsBool(useColors);
    backgroundIndex = InRangeOrFirst(backgroundIndex, kBackgroundCount);
    gridIntensity = InRangeOrFirst(gridIntensity, kGridIntensityCount);
}

void SettingsManager::LoadTheme() const {
    if (const Ref<ThemeManager> themes = *ThemeManager::instance)
        themes->LoadTheme(Macros::themes[isDarkMode ? 1 : 0]);
}

std::string Macros::GetLanguageExtended() {
    return GetLanguageExtended(SettingsManager::Instance().language);
}

}  // namespace quendale
