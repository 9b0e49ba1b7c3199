/*
 * Builds a small menu out of the Brindlewick template's components and checks that its buttons
 * work with the real game's managers. BuildMenu assembles the screens and the themes popup in
 * code, and SetUp places that tree in the running game's world. Clicks raise the button's event
 * directly, so they depend neither on layout nor on what covers the button.
 */
#include <gmock/gmock.h>

#include "game/config/background_manager.h"
#include "game/play/game_manager.h"
#include "game/screens/template_menu/main_menu.h"
#include "game/screens/template_menu/themes_popup.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using Brindlewick::BrindlewickScreenManager;

void BuildThemeItem(SceneObject& root) {
    auto& item = root.Add<ThemeListItem>();
    root.Add<Button>();
    // The picture sits on the item's own object and the tick on a child, so the tick can be shown
    // or hidden by itself.
    item.itemImage = root.Add<Image>();
    item.toggleImage = root.AddChildWith<Image>();
}

void BuildMenu(SceneObject& root) {
    auto& manager = root.Add<BrindlewickScreenManager>();
    auto& menu = root.AddChildWith<MainMenu>();
    for (const char* word : {"campaign", "classic", "settings"}) menu.Object().AddChild(word).Add<Button>();
    auto& categories = root.AddChildWith<Brindlewick::Screen>();
    // The menu's id doubles as the manager's home screen id, so the two have to stay equal.
    manager.homeScreenId = menu.id = "main";
    categories.id = "categories";
    manager.screens = {menu, categories};

    auto& themes = root.AddChildWith<ThemesPopup>();
    themes.id = "themes";
    themes.content = themes.Object();
    themes.itemTemplate = {"ThemeListItem", BuildThemeItem};
    manager.popupManager = root.Add<Brindlewick::PopupManager>();
    manager.popupManager->popups = {themes};
}

class TemplateMenu : public GameTest {
protected:
    void SetUp() override {
        Start();
        menu = Game().GetWorld().Root().Instantiate({"menu", BuildMenu});
        // Gives the new components frames to run in before a test clicks on them.
        Frames();
    }

    void Click(const SceneObject& object) {
        object.Require<Button>().OnClicked.Raise();
        Wait(0.1);
    }

    Ref<SceneObject> menu;
};

TEST_F(TemplateMenu, ItsButtonsLeadToScreensAndIntoAGame) {
    Click(*menu->Find("classic"));
    EXPECT_EQ(BrindlewickScreenManager::Instance()->CurrentScreen()->id, "categories");
    EXPECT_TRUE(log.Has("classic Button Pressed"));

    Click(*menu->Find("campaign"));
    WaitForScreen("GAME");
    // The template's campaign button starts a classic game, not a campaign one.
    EXPECT_EQ(GameManager::Instance().ActiveGameMode(), GAME_MODE::CLASSIC);
}

TEST_F(TemplateMenu, TheThemesPopupTicksTheBackgroundThatWasTapped) {
    Click(*menu->Find("settings"));
    // Collected after the popup was asked for, since its items are made from the template and are
    // not part of BuildMenu's tree.
    const std::vector<ThemeListItem*> items = menu->GetAllInChildren<ThemeListItem>();
    Click(items.at(2)->Object());

    std::vector<bool> ticks;
    ticks.reserve(items.size());
    for (const ThemeListItem* item : items) ticks.push_back(item->toggleImage->IsActiveAndEnabled());
    // Exactly one of the four items is ticked, the one at index 2 that was clicked.
    EXPECT_THAT(ticks, testing::ElementsAre(false, false, true, false));
    EXPECT_EQ(BackgroundManager::Instance().background->ShownSprite(), items[2]->itemImage->GetSprite());
}

}  // namespace
}  // namespace quendale
