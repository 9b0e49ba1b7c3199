#pragma once

#include "game/navigation/ui_menu_container.h"
#include "game/navigation/ui_pop_up_container.h"

namespace quendale {

// Menu windows are built under the frame's `content`, popups under the container's `contentSizeTransform`.
UIMenuContainer& BuildMenuFrame(SceneObject& canvas);
UIPopUpContainer& BuildPopupContainer(SceneObject& canvas);

}  // namespace quendale
