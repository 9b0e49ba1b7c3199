#pragma once

#include <string_view>

#include "kit/template_ui/brindlewick.h"

namespace quendale {

// A home screen for the template kit. The game's own is `UITitleScreen`.
class MainMenu final : public Brindlewick::Screen {
public:
    // Binds each button below it that is named after one of the main menu's words, such as "classic".
    void Initialize() override;
    void OnButtonPressed(std::string_view word);
};

}  // namespace quendale
