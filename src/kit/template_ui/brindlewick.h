#pragma once

#include <string>

#include "kit/template_ui/basic_screen_manager.h"

// The navigation kit whose screens are known by texts.
namespace quendale::Brindlewick {

using Screen = template_ui::BasicScreen<std::string>;
using template_ui::Popup;
using template_ui::PopupManager;

// Starts on its home screen.
class BrindlewickScreenManager final
    : public template_ui::BasicScreenManager<BrindlewickScreenManager, std::string> {
private:
    void OnStart() override;
};

// Makes the button on its object go back. It fades away on the home screen.
class ScreenBackButton final : public UIComponentBase {
public:
    float fadeDuration = 0.3f;

private:
    void OnStart() override;
    void Follow(float seconds);
};

}  // namespace quendale::Brindlewick
