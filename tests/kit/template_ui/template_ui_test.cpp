/*
 * Checks screen navigation, popups and their animations on managers that are put together in code.
 * Showing a screen puts the one before it on a back stack, which Back and BackTo then unwind. The
 * back key goes to popups first, then to that stack, and finally asks the program to quit. One
 * test uses an enum instead of strings as the screen id.
 */
#include <gmock/gmock.h>

#include "kit/template_ui/brindlewick.h"
#include "kit/template_ui/ui_kit.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using Brindlewick::BrindlewickScreenManager;
using template_ui::TransitionInfo;
using testing::ElementsAre;

constexpr Vec2 kPageSize{1000, 2000};

// Serves managers with any id type. The pages get a fixed size because swipes move by the width of
// a page, which makes 1000 the distance in the tests below.
template <class Manager, class Id>
void AddScreens(Manager& manager, std::initializer_list<Id> ids) {
    for (const Id& id : ids) {
        SceneObject& page = manager.Object().AddChild("page", {.sizeDelta = kPageSize});
        manager.screens.emplace_back(page.Add<typename Manager::Screen>())->id = id;
    }
}

class TemplateKit : public WorldTest {
protected:
    TemplateKit() {
        manager = Build<BrindlewickScreenManager>([this](BrindlewickScreenManager& built) {
            built.homeScreenId = "home";
            AddScreens<BrindlewickScreenManager, std::string>(built, {"home", "list", "detail", "help"});

            built.popupManager = popups = built.Object().Add<Brindlewick::PopupManager>();
            for (const char* id : {"ask", "note"}) {
                popups->popups.emplace_back(built.Object().AddChildWith<Brindlewick::Popup>())->id = id;
            }
        });
        Frames();
    }

    // Needs a screen on show, as CurrentScreen() can be null before the first one appears.
    std::string Current() const { return manager->CurrentScreen()->id; }
    static void PressBackKey() { Input::Current().KeyPress(Key::Escape); }

    Ref<BrindlewickScreenManager> manager;
    Ref<Brindlewick::PopupManager> popups;
};

TEST_F(TemplateKit, RetracesItsStepsAndFallsBackOnHome) {
    // The unknown id is logged and leaves the current screen alone, and asking twice for help adds
    // one step only, so a single Back leads to detail.
    for (const char* id : {"list", "detail", "nowhere", "help", "help"}) manager->Show(id);
    EXPECT_TRUE(log.Has("Could not find screen with the given screenId: nowhere"));
    manager->Back();
    EXPECT_EQ(Current(), "detail");

    manager->Show("help");
    manager->BackTo("list");
    EXPECT_EQ(Current(), "list");

    manager->Show("detail");
    // Going back to help fails to find it, since it was left by going back and is no longer on the
    // stack. Home takes its place, and a further Back there stays put and logs a message.
    manager->BackTo("help");
    EXPECT_EQ(Current(), "home");
    manager->Back();
    EXPECT_EQ(Current(), "home");
    EXPECT_TRUE(log.Has("no screen on the back stack"));
}

TEST_F(TemplateKit, TheBackKeyClosesPopupsThenGoesBackThenQuits) {
    std::vector<std::string> closed;
    manager->Show("list");
    // The callback writes the id only if the popup was cancelled, so the list shows both the order
    // and the reason of closing. The popup shown last closes first, and the screen below does not
    // change meanwhile.
    for (const char* id : {"note", "ask", "missing"}) {
        popups->Show(id, {},
                     [&, id](bool cancelled, const auto&) { closed.emplace_back(cancelled ? id : "?"); });
    }
    EXPECT_TRUE(log.Has("Popup with id missing does not exist"));

    PressBackKey();
    PressBackKey();
    EXPECT_THAT(closed, ElementsAre("ask", "note"));
    EXPECT_EQ(Current(), "list");

    // This popup no longer reacts to the key, so the key passes on to the screens and leads from
    // list to home while the popup stays open.
    popups->popups[0]->closesOnBackKey = false;
    popups->Show("ask");
    PressBackKey();
    EXPECT_NE(popups->ActivePopup(), nullptr);
    EXPECT_EQ(Current(), "home");
    EXPECT_FALSE(world->QuitRequested());

    // Home has nothing to go back to, so the key now asks to quit, even with the popup still
    // showing.
    PressBackKey();
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(TemplateKit, PagesSwipeOneWayGoingForwardAndTheOtherGoingBack) {
    Brindlewick::Screen& home = *manager->screens[0];
    Brindlewick::Screen& list = *manager->screens[1];
    for (TransitionInfo* info :
         {&home.animation.show, &home.animation.hide, &list.animation.show, &list.animation.hide}) {
        info->animate = true;
        info->type = TransitionInfo::Type::SwipeHorizontal;
        info->duration = 1;
    }

    manager->Show("list");
    // After a quarter of the swipe both pages have moved 250 to the left: home from 0 to -250, and
    // list from 1000 to 750.
    Wait(0.25);
    EXPECT_NEAR(home.RectT().AnchoredPosition().x, -250, 20);
    EXPECT_NEAR(list.RectT().AnchoredPosition().x, 750, 20);

    // In the middle of the first swipe, whose end must not hide the page that has come back.
    manager->Back();
    Wait(0.25);
    // Going back starts from the full distance, not from where the pages were: home comes in from
    // -1000 and is at -750, and list leaves from 0 and is at 250.
    EXPECT_NEAR(home.RectT().AnchoredPosition().x, -750, 20);
    EXPECT_NEAR(list.RectT().AnchoredPosition().x, 250, 20);

    // This is long enough for the interrupted swipe as well as the new one to have ended, so a
    // late hide from the first would show here.
    Wait(1);
    EXPECT_EQ(home.RectT().AnchoredPosition(), Vec2{});
    EXPECT_TRUE(home.CG().Alpha() == 1 && home.CG().interactable);
    EXPECT_TRUE(list.CG().Alpha() == 0 && !list.CG().blocksPointer);
}

TEST_F(TemplateKit, APopupZoomsInAlongItsCurve) {
    Brindlewick::Popup& popup = *popups->popups[0];
    SceneObject& card = popup.Object().AddChild("card");
    // The curve drives only the scale of the card, which peaks at 2 halfway through the second,
    // while the alpha of the popup rises evenly to 0.5.
    popup.animation = {template_ui::PopupAnimation::Type::Zoom, 1, {{0, 0}, {0.5f, 2}, {1, 1}}, card};

    popups->Show("ask");
    Wait(0.5);
    EXPECT_NEAR(popup.CG().Alpha(), 0.5, 0.05);
    EXPECT_NEAR(card.Transform().Scale().x, 2, 0.1);
    Wait(1);
    EXPECT_EQ(card.Transform().Scale().x, 1);
}

TEST_F(TemplateKit, TheBackButtonShowsOnlyAwayFromHome) {
    auto& back = Spawn<Brindlewick::ScreenBackButton>();
    // The button is added after the component that uses it, and its click must still lead back.
    Button& button = back.Object().Add<Button>();
    Frames(2);
    EXPECT_EQ(back.CG().Alpha(), 0);

    manager->Show("list");
    Wait(1);
    EXPECT_EQ(back.CG().Alpha(), 1);

    button.OnClicked.Raise();
    Wait(1);
    EXPECT_EQ(Current(), "home");
    EXPECT_EQ(back.CG().Alpha(), 0);
}

enum class Page { SHOP, MAIN, DAILY };

using EnumKit = WorldTest;

TEST_F(EnumKit, ReportsScreensByNameAndLeadsFromTheDailyChallengeToMain) {
    std::vector<std::string> logged;
    auto& manager = Build<UI::ScreenManager<Page>>([&](UI::ScreenManager<Page>& built) {
        AddScreens(built, {Page::SHOP, Page::MAIN, Page::DAILY});
        built.logScreen = [&](const std::string& name) { logged.push_back(name); };
        // The first screen is requested for one second after initialisation, so none is current at
        // 0.9 seconds and SHOP is there at 1.1.
        built.OnInitialized.Subscribe(built, [&built] { built.ShowDelayed(Page::SHOP, 1); });
    });
    Wait(0.9);
    EXPECT_EQ(manager.CurrentScreen(), nullptr);

    Wait(0.2);
    manager.GoToDailyChallenge();
    // The daily challenge was opened from SHOP, yet going back leads to MAIN. The log holds the
    // enum names as text.
    manager.Back();
    EXPECT_THAT(logged, ElementsAre("SHOP", "DAILY", "MAIN"));
}

}  // namespace
}  // namespace quendale
