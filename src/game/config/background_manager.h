#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// Shows the pattern that the player chose for behind the menus.
class BackgroundManager final : public Singleton<BackgroundManager> {
public:
    std::vector<Sprite> backgroundImages;
    // On an object of its own, which is switched off while the player wants no background.
    Ref<Image> background;

    int GetBackgroundCount() const { return static_cast<int>(backgroundImages.size()); }
    // No sprite for an index that is out of range.
    Sprite GetSprite(int index) const;
    Sprite GetCurrentSprite() const;
    // Ignores an index that is out of range.
    void SetBackground(int index);

private:
    void OnStart() override;

    void OnBackgroundSettingsChanged();
};

// The game's own patterns: white, and made to be tiled.
std::vector<Sprite> GameBackgrounds();

}  // namespace quendale
