#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "game/navigation/ui_screen.h"

namespace quendale {

// An empty screen that fills the menu frame's content, with the key of the title to show above it.
template <std::derived_from<UIScreen> Screen>
Screen& MenuWindow(SceneObject& frame, SCREENS id, std::string titleKey) {
    Screen& screen = frame.AddChildWith<Screen>(place::Fill());
    screen.ID = id;
    screen.IsMenuWindow = true;
    screen.MenuWindowSideTextTag = std::move(titleKey);
    return screen;
}

}  // namespace quendale
