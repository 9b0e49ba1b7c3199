#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/navigation/popup_data.h"

namespace quendale {

// Puts a question with two buttons: the text of `agreeKey`, which answers "ok", and "Cancel".
void Ask(std::string question, std::string_view agreeKey, PopupClosed answered);
// The same, for a caller with nothing to do unless the player agrees.
void Confirm(std::string question, std::string_view agreeKey, std::function<void()> agreed);

}  // namespace quendale
