#pragma once

#include "engine/ui/label.h"
#include "game/navigation/ui_menu_container.h"
#include "game/navigation/ui_pop_up_container.h"

namespace quendale {

struct MenuHeader {
    Button& backButton;
    Label& title;
};

// The top `kHeaderHeight` of a screen: the way back, a title and the coin counter.
MenuHeader BuildMenuHeader(SceneObject& screen, std::string titleKey = {});

// Menu windows are built under the frame's `content`, popups under the container's `contentSizeTransform`.
UIMenuContainer& BuildMenuFrame(SceneObject& canvas);
UIPopUpContainer& BuildPopupContainer(SceneObject& canvas);

}  // namespace quendale
