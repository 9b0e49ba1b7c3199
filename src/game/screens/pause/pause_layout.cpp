/*
 * Builds the pause popup's card from top to bottom: title, continue, restart, and a row with the
 * two ways out. It only creates the controls and stores them in the popup's fields; UIPauseScreen
 * gives them their actions.
 */
#include "game/screens/pause/ui_pause_screen.h"
#include "game/screens/style/buttons.h"

namespace quendale {

UIPauseScreen& BuildPausePopup(SceneObject& parent) {
    auto& popup = parent.AddChildWith<UIPauseScreen>();
    popup.ID = POPUPS::GAME_PAUSE;
    SceneObject& card = PopupCard(popup.Object());

    Text(card, "title", {.height = 96, .key = "PAUSE_TITLE", .size = kTitleType});
    popup.continueButton =
        MainButton(card, "continueButton", {.icon = Icon::Play, .key = "GENERAL_CONTINUE"});
    popup.restartButton = SoftButton(card, "restartButton",
                                     {.height = kTouchSize, .icon = Icon::Replay, .key = "PAUSE_RESTART"});

    SceneObject& exits = Row(card, "exits", {.height = kTouchSize, .gap = kGap});
    popup.backButton =
        QuietButton(exits, "backButton",
                    {.height = kTouchSize, .grow = 1, .icon = Icon::Back, .labelName = "backButtonText"});
    // This button gets a label name and no key, because its words depend on the game's mode and
    // Show sets them.
    popup.backButtonText = LabelOf(*popup.backButton);
    popup.initButton = QuietButton(
        exits, "initButton", {.height = kTouchSize, .grow = 1, .icon = Icon::Home, .key = "PAUSE_HOME"});
    return popup;
}

}  // namespace quendale
