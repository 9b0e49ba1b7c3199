/*
 * Keeps the picture behind the menus in step with the player's settings. The manager applies them
 * once at the start and again at each change, switching the picture's object on or off and
 * choosing its sprite by index.
 */
#include "game/config/background_manager.h"

#include <array>

#include "game/config/settings_manager.h"

namespace quendale {

void BackgroundManager::OnStart() {
    SettingsManager::OnBackgroundChanged->Subscribe(*this, &BackgroundManager::OnBackgroundSettingsChanged);
    // The event tells of later changes only, so the present settings are applied by hand.
    OnBackgroundSettingsChanged();
}

Sprite BackgroundManager::GetSprite(int index) const {
    // The range is checked before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < GetBackgroundCount() ? backgroundImages[static_cast<std::size_t>(index)]
                                                      : Sprite();
}

Sprite BackgroundManager::GetCurrentSprite() const {
    return GetSprite(SettingsManager::Instance().backgroundIndex);
}

void BackgroundManager::SetBackground(int index) {
    // Without a sprite for the index, the picture shown so far stays.
    if (const Sprite sprite = GetSprite(index); sprite && background) background->SetOverrideSprite(sprite);
}

void BackgroundManager::OnBackgroundSettingsChanged() {
    if (!background) return;
    const SettingsManager& settings = SettingsManager::Instance();
    background->Object().SetActive(settings.hasBackground);
    if (settings.hasBackground) SetBackground(settings.backgroundIndex);
}

std::vector<Sprite> GameBackgrounds() {
    const std::array sprites{LoadSprite("Backgrounds/letters"), LoadSprite("Backgrounds/waves"),
                             LoadSprite("Backgrounds/dots"), LoadSprite("Backgrounds/leaves")};
    // Stops the build when a pattern is added or removed here without changing the settings'
    // count.
    static_assert(std::tuple_size_v<decltype(sprites)> == SettingsManager::kBackgroundCount);
    return {sprites.begin(), sprites.end()};
}

}  // namespace quendale
