/*
 * Fills the popup with one item per background, each set up with its index, which a click on the
 * item makes the current background.
 */
#include "game/screens/template_menu/themes_popup.h"

#include "game/config/background_manager.h"

namespace quendale {

void ThemeListItem::Setup(int index) {
    imageIndex = index;
    itemImage->SetSprite(BackgroundManager::Instance().GetSprite(index));
    Object().Require<Button>().OnClicked.Subscribe(
        *this, [this] { BackgroundManager::Instance().SetBackground(imageIndex); });
}

void ThemeListItem::OnFixedStep() {
    // Compares sprites on each fixed step, so the mark also follows a background that was set from
    // elsewhere.
    const BackgroundManager& backgrounds = BackgroundManager::Instance();
    toggleImage->Object().SetActive(backgrounds.background->ShownSprite() ==
                                    backgrounds.GetSprite(imageIndex));
}

void ThemesPopup::Initialize() {
    for (int index = 0; index < BackgroundManager::Instance().GetBackgroundCount(); ++index) {
        content->Instantiate<ThemeListItem>(itemTemplate).Setup(index);
    }
}

}  // namespace quendale
