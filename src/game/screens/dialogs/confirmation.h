#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/navigation/popup_data.h"

namespace quendale {

// What agreeing does. What throws the player's work away is never offered as the main button.
enum class Agreeing { Gains, ThrowsAway };

// Puts a question with two buttons: the text of `agreeKey`, which answers "ok", and "Cancel".
void Ask(std::string question, std::string_view agreeKey, PopupClosed answered,
         Agreeing agreeing = Agreeing::Gains);
// The same, for a caller with nothing to do unless the player agrees.
void Confirm(std::string question, std::string_view agreeKey, std::function<void()> agreed,
             Agreeing agreeing = Agreeing::Gains);

}  // namespace quendale
