/*
 * Declares the builder of the finish popup, returned by reference.
 */
#pragma once

#include "game/screens/finish/ui_finish_pop_up.h"

namespace quendale {

UIFinishPopUp& BuildFinishPopup(SceneObject& parent);

}  // namespace quendale
