/*
 * Declares the functions that build the message windows for a given parent and return the typed
 * screen component, whose public references the builder fills in.
 */
#pragma once

#include "game/screens/messages/ui_message_create_screen.h"
#include "game/screens/messages/ui_message_list_screen.h"
#include "game/screens/messages/ui_message_screen.h"

namespace quendale {

// Four windows for the menu frame.
UIMessageScreen& BuildMessageScreen(SceneObject& parent);
UIMessageCreateScreen& BuildMessageCreateScreen(SceneObject& parent);
UIMessageReceivedScreen& BuildMessageReceivedScreen(SceneObject& parent);
UIMessageDraftsScreen& BuildMessageDraftsScreen(SceneObject& parent);

}  // namespace quendale
