/*
 * Binds the menu's buttons by the names of their objects: `Initialize` subscribes each button with
 * its own name, and `OnButtonPressed` compares that name with the menu words to start a game or
 * show a screen or popup. A name that matches none of them is just logged.
 */
#include "game/screens/template_menu/main_menu.h"

#include "game/config/macros.h"
#include "game/config/macros_tables.h"
#include "game/modes/classic/classic_manager.h"
#include "game/puzzle/qd_data.h"

namespace quendale {

void MainMenu::Initialize() {
    for (Button* button : Object().GetAllInChildren<Button>()) {
        button->OnClicked.Subscribe(*this, [this, word = button->Object().Name()] { OnButtonPressed(word); });
    }
}

void MainMenu::OnButtonPressed(std::string_view word) {
    console::Info("{} Button Pressed", word);
    auto& screens = *Ref(Brindlewick::BrindlewickScreenManager::Instance());
    if (word == Macros::MAIN_CAMPAIGN) {
        // Goes straight into a game of category "1", with the difficulty at index 1, and shows no
        // screen for choosing.
        ClassicManager::Instance().StartGame(LevelData().GetCategory("1"), Macros::classicDificulties[1]);
    }
    if (word == Macros::MAIN_CLASSIC) screens.Show("categories");
    if (word == Macros::MAIN_MESSAGE) screens.Show("message");
    if (word == Macros::MAIN_DAILY) screens.popupManager->Show("daily");
    if (word == Macros::MAIN_SETTINGS) screens.popupManager->Show("themes");
}

}  // namespace quendale
