/*
 * Picks from the configured lists and reads the player's settings at each call, so a change shows
 * with the next colour asked for.
 */
#include "game/play/highlight_colors.h"

#include "engine/scene/world.h"
#include "game/config/settings_manager.h"

namespace quendale {

Color HighlightColors::GetHighlightColor() const {
    return SettingsManager::Instance().useColors ? Random().Pick(highlightColor) : highlightColor.at(0);
}

Color HighlightColors::GetHighlighSelectedtColor() {
    constexpr int kMostRedraws = 10;
    if (!SettingsManager::Instance().useColors) return highlightSelectedColor.at(0);

    Color color = Random().Pick(highlightSelectedColor);
    // The cap ends the loop when the list holds a single colour; after 10 redraws a repeat is
    // accepted.
    for (int redraw = 0; redraw < kMostRedraws && color == lastHighlightSelectedColor; ++redraw) {
        color = Random().Pick(highlightSelectedColor);
    }
    return lastHighlightSelectedColor = color;
}

float HighlightColors::Opacity() const {
    return SettingsManager::Instance().isDarkMode ? darkOpacity : lightOpacity;
}

}  // namespace quendale
