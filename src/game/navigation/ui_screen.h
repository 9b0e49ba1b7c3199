#pragma once

#include <functional>
#include <string>

#include "game/navigation/navigation_ids.h"
#include "kit/essentials/safe_area_fitter.h"

namespace quendale {

// What is to happen once a transition is over. May be empty.
using Completion = std::function<void()>;

// A page that either fills the display or stands in the menu frame.
class UIMenuScreen : public SafeAreaFitter {
public:
    bool IsMenuWindow = false;
    // The key of the frame's title while this screen is in it.
    std::string MenuWindowSideTextTag = "NONE";

protected:
    // The frame keeps to the safe area on behalf of its windows.
    void OnCreate() override {
        if (!IsMenuWindow) SafeAreaFitter::OnCreate();
    }
    void OnStart() override {
        if (!IsMenuWindow) Fit();
        OnStarted();
    }
};

// A page that the screen manager switches to. Only the manager shows and hides it, and only the screen in
// front answers the pointer.
class UIScreen : public UIMenuScreen {
public:
    SCREENS ID = SCREENS::MAIN;

    // `back`: the player is returning, so the screen keeps its state. A full screen that reports the end of
    // its entry through `callback` has the one behind it put away then; otherwise that happens a little
    // later.
    virtual void Show(bool back, bool immediate, Completion callback) = 0;
    virtual void Hide(bool back, bool immediate, Completion callback) = 0;
};

// A screen without motion of its own.
class UIDefaultScreen : public UIScreen {
public:
    void Show(bool, bool, Completion) override { Object().SetActive(true); }
    void Hide(bool, bool, Completion) override { Object().SetActive(false); }
};

}  // namespace quendale
