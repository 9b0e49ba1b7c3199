/*
 * Connects one thumbnail to the settings screen. A tap changes nothing here: it reports the index
 * to the screen, which saves the choice and then tells the thumbnails which of them is selected.
 */
#include "game/screens/settings/ui_background_item.h"

#include "engine/motion/animator.h"
#include "game/config/background_manager.h"
#include "game/config/macros.h"
#include "game/screens/settings/ui_settings_screen.h"

namespace quendale {

// Must run before the first tap, since the handler relies on both `index` and `parent`.
void UIBackgroundItem::Setup(int backgroundIndex, UISettingsScreen& screen) {
    index = backgroundIndex;
    parent = screen;
    image->SetSprite(BackgroundManager::Instance().GetSprite(index));
    button->OnClicked.Subscribe(*this, &UIBackgroundItem::OnButtonPressed);
}

void UIBackgroundItem::SetSelected(bool selected) const {
    button->Object().Require<Animator>().SetFloat(Macros::ANIMATION_SELECTION_ON, selected ? 1 : 0);
}

void UIBackgroundItem::OnButtonPressed() {
    parent->OnBackgroundItemPressed(index);
}

}  // namespace quendale
