#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world_local.h"

namespace quendale {

// Knows which themes there are and stores the name of the chosen one. It restyles nothing: whatever is
// themed watches that name.
class ThemeManager final : public Component {
public:
    static constexpr char kSavedThemeKey[] = "SavedTheme";

    // The first registry that was created with `persist`.
    static inline WorldLocal<Ref<ThemeManager>> instance;

    bool persist = true;
    bool enableLogging = false;

    static std::vector<std::string> GetThemeNames();
    // Empty until a theme is chosen.
    static const std::string& GetCurrentTheme();

    // The names as they were when first asked for.
    const std::vector<std::string>& ThemeNames();
    void LoadTheme(const std::string& name);
    void LoadTheme(int index);

private:
    void OnCreate() override;

    void Warn(std::string_view text) const;

    std::vector<std::string> m_themeNames;
};

}  // namespace quendale
