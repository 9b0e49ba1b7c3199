/*
 * Loads a map of texts from a JSON file once; GetString then reads memory alone, while SetString
 * writes the whole map back.
 */
#include "engine/scene/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace quendale {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const std::optional<std::string> text = ReadFile(this->file);
    if (!text) return;
    try {
        // The assignment comes after parsing and conversion have both succeeded, so a damaged file
        // leaves the map empty.
        values = ParseUntrustedJson(*text).get<decltype(values)>();
    } catch (const std::exception& error) {
        SetAsideDamaged(this->file, error.what());
    }
}

const std::string& Preferences::GetString(std::string_view key) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kUnset;
    const auto found = values.find(key);
    return found == values.end() ? kUnset : found->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
    // Memory changes first, so the new value holds for this run even when saving fails.
    values[key] = std::move(value);
    try {
        WriteFileAtomically(file, nlohmann::json(values).dump(2));
    } catch (const std::exception& error) {
        console::Error("The preferences were not saved: {}", error.what());
    }
}

}  // namespace quendale
