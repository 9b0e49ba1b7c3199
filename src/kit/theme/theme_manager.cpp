/*
 * Lists the available themes and saves the chosen name in the preferences, where ThemeItem finds
 * it. Both LoadTheme overloads check against the cached names, and the index one ends in the name
 * one. An unknown choice leaves the saved name unchanged.
 */
#include "kit/theme/theme_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "kit/theme/debugger.h"
#include "kit/theme/theme_data.h"

namespace quendale {

void ThemeManager::OnCreate() {
    if (!persist) return;
    // A second persisting manager removes its whole object, so the first stays the one instance.
    if (*instance) {
        Object().Destroy();
    } else {
        *instance = this;
        Object().KeepAcrossScenes();
    }
}

std::vector<std::string> ThemeManager::GetThemeNames() {
    return World::Current().GetResources().List(ThemeData::kFolder, ThemeData::kExtension);
}

const std::string& ThemeManager::GetCurrentTheme() {
    return World::Current().GetPreferences().GetString(kSavedThemeKey);
}

const std::vector<std::string>& ThemeManager::ThemeNames() {
    // An empty result is not final: each call lists again until names turn up.
    if (m_themeNames.empty()) m_themeNames = GetThemeNames();
    if (m_themeNames.empty()) Warn("Theme names could not be loaded.");
    return m_themeNames;
}

void ThemeManager::LoadTheme(const std::string& name) {
    if (std::ranges::count(ThemeNames(), name) > 0) {
        World::Current().GetPreferences().SetString(kSavedThemeKey, name);
    } else {
        Warn(fmt::format("Attempting to load unregistered theme [{}]", name));
    }
}

void ThemeManager::LoadTheme(int index) {
    if (index >= 0 && index < std::ssize(ThemeNames())) {
        // ThemeNames() in the condition has filled m_themeNames by now.
        LoadTheme(m_themeNames[static_cast<std::size_t>(index)]);
    } else {
        Warn(fmt::format("Attempting to load theme at unregistered index [{}]", index));
    }
}

void ThemeManager::Warn(std::string_view text) const {
    if (enableLogging) Debugger::LogWarning(fmt::format("[Theme Manager] {}", text));
}

}  // namespace quendale
