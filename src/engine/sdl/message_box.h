#pragma once

#include <string>

namespace quendale {

// A plain box on the desktop with the text and one button, which returns once the player has closed it.
// Without a display, nothing is shown and it returns at once.
void ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace quendale
