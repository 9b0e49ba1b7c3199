#include "kit/localization/localization_manager.h"

#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {

void LocalizationManager::Initialize() {
    if (_Database.Localizations.empty())
        _Database = LocalizationDatabase::Load(World::Current().GetResources());
    ChangeLanguage(std::nullopt);
}

void LocalizationManager::ChangeLanguage(const std::optional<std::string>& languageCode) {
    const std::string wanted = languageCode.value_or(_DefaultLangCode);
    if (wanted == currentLanguageCode) return;

    currentLanguageCode = IsLanguageSupported(wanted) ? ToLower(wanted) : _DefaultLangCode;
    currentData = _Database.GetLocalization(currentLanguageCode);
    if (std::optional<FontData> fonts = GetCurrentFontData()) *currentFontData = std::move(*fonts);
    culture = Culture::Find(currentLanguageCode);
    OnLanguageChanged.Raise();
}

std::string LocalizationManager::GetTextValue(std::string_view key) const {
    if (!currentData) return "";
    const auto found = currentData->Data.find(key);
    return found == currentData->Data.end() ? "" : found->second;
}

bool LocalizationManager::IsLanguageRTL() const {
    if (currentData) return currentData->IsRTL;
    return EqualsIgnoringCase(currentLanguageCode, "he") || EqualsIgnoringCase(currentLanguageCode, "ar");
}

std::optional<FontData> LocalizationManager::GetCurrentFontData() const {
    const bool hasOwn = currentData && !currentData->FontAssetName.empty();
    const std::string& name = hasOwn ? currentData->FontAssetName : _Database.DefaultFontData;
    try {
        return FontData::Load(_Database.FontBundleName, name);
    } catch (const std::exception& error) {
        console::Error("The font set \"{}\" was not loaded: {}", name, error.what());
        return std::nullopt;
    }
}

std::vector<std::pair<std::string, std::string>> LocalizationManager::GetSupportedLanguages() const {
    std::vector<std::pair<std::string, std::string>> supported;
    for (const auto& [code, data] : _Database.Localizations) {
        if (!data.IsDisabled) supported.emplace_back(code, data.LanguageName);
    }
    return supported;
}

bool LocalizationManager::IsLanguageSupported(std::string_view code) const {
    const auto found = _Database.Localizations.find(ToLower(code));
    return found != _Database.Localizations.end() && !found->second.IsDisabled;
}

void LocalizationManager::RegisterCallback(const Tracked& owner, std::function<void()> callback) {
    if (callback) OnLanguageChanged.Subscribe(owner, std::move(callback));
}

std::string Marked(std::string_view text, std::string_view mark) {
    const std::string language = CurrentCulture().Language();
    const bool setOff = language == "fr";
    std::string opening;
    if (language == "es" && mark == "!") opening = "\u00A1";
    if (language == "es" && mark == "?") opening = "\u00BF";
    return opening + std::string(text) + (setOff ? "\u00A0" : "") + std::string(mark);
}

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace quendale
