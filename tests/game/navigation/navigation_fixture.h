/*
 * Builds a small but complete set of screens, frame, popups and overlay around a real screen
 * manager, for tests of navigation. Every screen and popup is a button that notes its own name
 * when tapped, so a tap tells what is in front and takes input. The constructor shows the main
 * screen and lets it settle, and the tests then steer the manager and step the time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/place.h"
#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"
#include "kit/effects/animation_listener.h"
#include "platform/enum_name.h"
#include "support/services_test.h"

namespace quendale {

// Gives the object an entry that fades it in and no changes of its own for the exit. The parameter
// names the switch that hides it, so the frame can use one switch for itself and another for its
// content.
inline Animator& AddFade(SceneObject& object, const char* parameter = Macros::ANIMATION_HIDDEN) {
    return AddHiddenAnimator(object,
                             {.entry = {Change(object, Property::Alpha, 0, 1)}, .parameter = parameter});
}

// Comes and goes in its own time, like the campaign map.
class FadingScreen : public UIScreen {
public:
    // The object is made active before its animator is told to move. The callback is subscribed
    // before the switch changes and runs once the entry has ended. An immediate show jumps to the
    // end without a report, so it subscribes nothing.
    void Show(bool, bool immediate, Completion callback) override {
        Object().SetActive(true);
        if (immediate) Motion().SetTrigger(Macros::ANIMATION_INSTANTON);
        if (!immediate) Reports().OnAnimationEnded.SubscribeOnce(*this, callback);
        Motion().SetBool(Macros::ANIMATION_HIDDEN, false);
    }

    // The object stays active until the exit reports its end, so the old screen remains in sight
    // meanwhile.
    void Hide(bool, bool, Completion) override {
        Reports().OnAnimationStarted.SubscribeOnce(*this, [this] { Object().SetActive(false); });
        Motion().SetBool(Macros::ANIMATION_HIDDEN, true);
    }

private:
    Animator& Motion() const { return Object().Require<Animator>(); }
    AnimationListener& Reports() const { return Object().Require<AnimationListener>(); }
};

// Stands for an overlay without any picture: it counts as open for as long as it holds a callback.
class BareOverlay : public RewardOverlay {
public:
    void OpenCampaingTrophyReward(int, Completion action, int, int) override { closeAction = action; }
    void OpenCampaingCheckpointReward(int, Completion action) override { closeAction = action; }
    void OpenDailyReward(int, Completion action) override { closeAction = action; }
    bool IsOpen() const override { return closeAction != nullptr; }

    // Empties the field before it runs the callback, so that the callback already finds the
    // overlay closed and may open it again. Call it only while the overlay is open.
    void Close() { std::exchange(closeAction, nullptr)(); }

private:
    Completion closeAction;
};

// A manager on the main screen, with a blank for every screen and two popups. Each of them is one big button.
class NavigationTest : public ServicesTest {
protected:
    static constexpr double kSettleTime = 2;
    static constexpr Vec2 kMiddle{540, 960};
    // The frame's back button, and beside any popup.
    static constexpr Vec2 kCorner{50, 1870};

    NavigationTest() {
        Root().Instantiate({"Canvas", [this](SceneObject& canvas) { BuildCanvas(canvas); }});
        Manager().Show(SCREENS::MAIN);
        Wait(kSettleTime);
    }

    static ScreenManager& Manager() { return ScreenManager::Instance(); }

    // The name of the screen or popup that answered, if one did.
    std::string Tap(Vec2 point = kMiddle) {
        Input::Current().PointerDown(0, point);
        Input::Current().PointerUp(0, point);
        return std::exchange(answered, {});
    }

    // The tests rely on the search passing over inactive screens, so that a hidden screen is
    // missing from the list.
    std::vector<SCREENS> ActiveScreens() const {
        std::vector<SCREENS> active;
        for (const UIScreen* screen : world->FindAll<UIScreen>()) active.push_back(screen->ID);
        return active;
    }

    // Goes back until the main screen, and lists the screens on the way.
    static std::vector<SCREENS> WayBack() {
        std::vector<SCREENS> way;
        // The limit of 100 ends the loop when a faulty back stack would go round in circles. From
        // GAME above CAMPAIGN the result is CAMPAIGN, MAIN; on the main screen it is empty.
        while (Manager().GetCurrentScreen() != SCREENS::MAIN && way.size() < 100) {
            Manager().Back();
            way.push_back(*Manager().GetCurrentScreen());
        }
        return way;
    }

    static bool ContainerIsActive() { return Manager().popupContainer->Object().IsActive(); }

    Ref<BareOverlay> overlay;

private:
    // Adds the parts from back to front: full screens, the frame with its windows, then the
    // popups, so that a popup takes the tap before what lies behind it. DAILY and the LANGUAGE
    // popup are left out, and tests use them as unknown IDs.
    void BuildCanvas(SceneObject& canvas) {
        using enum SCREENS;
        canvas.Add<Canvas>();
        auto& manager = canvas.Add<ScreenManager>();
        manager.checkpointOverlay = overlay = canvas.Add<BareOverlay>();

        manager.screens.emplace_back(AddScreen<UIDefaultScreen>(canvas, MAIN));
        for (const SCREENS id : {CAMPAIGN, GAME}) {
            manager.screens.emplace_back(AddScreen<FadingScreen>(canvas, id));
            AddFade(manager.screens.back()->Object());
        }

        manager.menuContainer = BuildFrame(canvas);
        // These screens live inside the frame's content and share its back button and title, which
        // the mark as menu window tells the manager.
        for (const SCREENS id : {CLASSIC, MESSAGE, MESSAGE_CREATE, MESSAGE_RECEIVED, SETTINGS, COINS}) {
            manager.screens.emplace_back(AddScreen<UIDefaultScreen>(*manager.menuContainer->content, id));
            manager.screens.back()->IsMenuWindow = true;
        }

        manager.popupContainer = BuildContainer(canvas);
        for (const POPUPS id : {POPUPS::FINISH, POPUPS::REWARDED_COINS}) {
            auto& popup =
                AddButton(*manager.popupContainer->contentSizeTransform, EnumName(id), place::Top(600))
                    .Add<UIPopUp>();
            popup.ID = id;
            // Only the notice of coins stays open when the screen behind it changes.
            popup.outlivesScreen = id == POPUPS::REWARDED_COINS;
            manager.popups.emplace_back(popup);
        }
    }

    static UIMenuContainer& BuildFrame(SceneObject& canvas) {
        SceneObject& root = canvas.AddChild("frame", place::Fill());
        auto& frame = root.Add<UIMenuContainer>();
        frame.content = root.AddChild("content", place::Fill());
        // Added after the content, which fills the same area and would otherwise lie over the
        // button.
        frame.backButton = root.AddChild("back", place::At(place::kTopLeft, {100, 100})).Add<Button>();
        frame.sideText = root.AddChild("title").Add<LocalizedLabel>();
        frame.animator = AddFade(root);
        // A second animator on the content alone lets the windows change while the frame itself
        // stays.
        frame.reloadAnimator = AddFade(*frame.content, Macros::ANIMATION_RELOAD);
        return frame;
    }

    static UIPopUpContainer& BuildContainer(SceneObject& canvas) {
        SceneObject& root = canvas.AddChild("container", place::Fill());
        auto& container = root.Add<UIPopUpContainer>();
        // Fills the area behind the popups, so a tap beside a popup lands here.
        container.backgroundButton = root.AddChild("background", place::Fill()).Add<Button>();
        container.contentSizeTransform = root.AddChild("content", place::Centred({800, 0}));
        container.animator = AddFade(root);
        return container;
    }

    template <class Screen>
    Screen& AddScreen(SceneObject& parent, SCREENS id) {
        auto& screen = AddButton(parent, EnumName(id), place::Fill()).template Add<Screen>();
        screen.ID = id;
        // The title key equals the name of the ID, which lets a test compare the frame's title
        // with it.
        screen.MenuWindowSideTextTag = EnumName(id);
        return screen;
    }

    SceneObject& AddButton(SceneObject& parent, std::string_view name, const Placement& placement) {
        SceneObject& object = parent.AddChild(std::string(name), placement);
        object.Add<Button>().OnClicked.Subscribe(object, [this, &object] { answered = object.Name(); });
        return object;
    }

    // The name of the last button that was clicked, held until Tap takes it.
    std::string answered;
};

}  // namespace quendale
