#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "kit/essentials/scene_singleton.h"
#include "kit/localization/font_data.h"
#include "kit/localization/localization_database.h"
#include "platform/culture.h"
#include "platform/text.h"

namespace quendale {

// Holds the current language, which is the default one from the manager's creation on, and looks texts up
// in it.
class LocalizationManager final : public SceneSingleton<LocalizationManager> {
public:
    // The game's own texts are loaded when this is left empty.
    LocalizationDatabase _Database;
    std::string _DefaultLangCode = "en";

    // No code, an unknown one and a disabled one all mean the default language.
    void ChangeLanguage(const std::optional<std::string>& languageCode);
    const std::string& CurrentLanguageCode() const { return currentLanguageCode; }
    std::string CurrentLanguageName() const { return currentData ? currentData->LanguageName : ""; }
    static const FontData& CurrentFontData() { return *currentFontData; }

    // The text as it is written in the database; empty for an unknown key.
    std::string GetTextValue(std::string_view key) const;
    bool IsLanguageRTL() const;
    // Nothing for a language that the machine does not know.
    const std::optional<Culture>& GetCulture() const { return culture; }
    // Loads the current language's font set. Logs why, if it cannot.
    std::optional<FontData> GetCurrentFontData() const;

    // The codes and display names of the languages that are not disabled.
    std::vector<std::pair<std::string, std::string>> GetSupportedLanguages() const;
    bool IsLanguageSupported(std::string_view code) const;

    // The callback runs after every change of language, for as long as its owner lives.
    void RegisterCallback(const Tracked& owner, std::function<void()> callback);
    void UnregisterCallback(const Tracked& owner) { OnLanguageChanged.Unsubscribe(owner); }

private:
    void Initialize() override;

    static inline WorldLocal<FontData> currentFontData;

    Event<> OnLanguageChanged;
    std::string currentLanguageCode;
    const LocalizationData* currentData = nullptr;
    std::optional<Culture> culture;
};

// The rules of the current language for ordering words and naming months; the default rules for a language
// that the machine does not know.
inline Culture CurrentCulture() {
    return LocalizationManager::Instance()->GetCulture().value_or(Culture());
}

// The text and a mark after it ("!", "?", ":", ";" or "%"), set off as the current language sets it: French
// puts a space that never breaks before the mark, so that the mark cannot begin a line, and Spanish opens an
// exclamation or a question with the mark turned over.
std::string Marked(std::string_view text, std::string_view mark);

// Turns the database's "\n" into real line breaks.
std::string WithLineBreaks(std::string_view text);

// The text of a key in the current language, ready to be shown, with `args` in its places {0}, {1}, ...
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return FormatComposite(WithLineBreaks(LocalizationManager::Instance()->GetTextValue(key)), args...);
}

}  // namespace quendale
