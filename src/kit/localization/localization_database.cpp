#include "kit/localization/localization_database.h"

#include "engine/scene/resources.h"
#include "platform/console.h"
#include "platform/text.h"

namespace quendale {
namespace {

LocalizationDictionaryData ParseEntries(std::string_view text) {
    LocalizationDictionaryData entries;
    for (const std::string& rawLine : Split(text, '\n')) {
        const std::string line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            console::Warning("A line of a text file has no \"=\": {}", line);
            continue;
        }
        entries[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
    }
    return entries;
}

std::string TakeSetting(LocalizationDictionaryData& entries, const std::string& name) {
    const auto entry = entries.extract("@" + name);
    return entry ? entry.mapped() : "";
}

}  // namespace

LocalizationData LocalizationData::Parse(std::string_view text) {
    LocalizationDictionaryData entries = ParseEntries(text);
    return {.IsDisabled = TakeSetting(entries, "IsDisabled") == "true",
            .IsRTL = TakeSetting(entries, "IsRTL") == "true",
            .LanguageName = TakeSetting(entries, "LanguageName"),
            .FontAssetName = TakeSetting(entries, "FontAssetName"),
            .Data = std::move(entries)};
}

LocalizationDatabase LocalizationDatabase::Load(const Resources& resources) {
    const auto read = [&](const std::string& file) {
        return resources.ReadText("text/" + file).value_or("");
    };

    LocalizationDatabase database;
    for (const std::string& code : resources.List("text", ".txt")) {
        database.Localizations[ToLower(code)] = LocalizationData::Parse(read(code + ".txt"));
    }
    LocalizationDictionaryData settings = ParseEntries(read("database.conf"));
    database.FontBundleName = TakeSetting(settings, "FontBundleName");
    database.DefaultFontData = TakeSetting(settings, "DefaultFontData");
    return database;
}

const LocalizationData* LocalizationDatabase::GetLocalization(std::string_view code) const {
    auto found = Localizations.find(ToLower(code));
    if (found == Localizations.end()) found = Localizations.find("en");
    return found == Localizations.end() ? nullptr : &found->second;
}

}  // namespace quendale
