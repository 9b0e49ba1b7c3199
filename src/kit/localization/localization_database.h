#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quendale {

class Resources;

using LocalizationDictionaryData = std::map<std::string, std::string, std::less<>>;

// One language.
struct LocalizationData {
    // A disabled language is never made current.
    bool IsDisabled = false;
    bool IsRTL = false;
    std::string LanguageName;
    // Empty for the database's default font set.
    std::string FontAssetName;
    LocalizationDictionaryData Data;

    // Reads lines of "KEY = text" and "@Setting = value". A line that begins with "#" is a comment.
    static LocalizationData Parse(std::string_view text);
};

using LocalizationDictionary = std::map<std::string, LocalizationData, std::less<>>;

// Every text of the game, by lower-case language code.
struct LocalizationDatabase {
    LocalizationDictionary Localizations;
    std::string FontBundleName;
    std::string DefaultFontData;

    // Reads the asset folder "text".
    static LocalizationDatabase Load(const Resources& resources);

    // English for an unknown code, and null when there is no English either.
    const LocalizationData* GetLocalization(std::string_view code) const;
};

}  // namespace quendale
