/*
 * Upper-cases text by one language's rules and then composes it to NFC, using a
 * default-constructed culture when no culture is found for the language code.
 */
#include "game/puzzle/word_language.h"

#include "game/config/settings_manager.h"
#include "platform/culture.h"

namespace quendale {

std::string SettingsLanguage() {
    return SettingsManager::Instance().language;
}

std::string ToGridCase(std::string_view text, std::string_view language) {
    return NormalizeNfc(Culture::Find(language).value_or(Culture()).ToUpper(text));
}

std::string ToGridCase(std::string_view text) {
    return ToGridCase(text, SettingsLanguage());
}

}  // namespace quendale
