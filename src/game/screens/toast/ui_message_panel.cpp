#include "game/screens/toast/ui_message_panel.h"

#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"

namespace quendale {

void UIMessagePanel::ShowText(const std::string& message) {
    Object().SetActive(true);
    text->SetText(message);
    SetShowing(true);
}

void UIMessagePanel::Hide() {
    SetShowing(false);
}

void UIMessagePanel::OnCreate() {
    backgroundButton->OnClicked.Subscribe(*this, [] { ScreenManager::Instance().HideMessage(); });
    SetShowing(false);
}

void UIMessagePanel::OnFrame() {
    if (!isShowing && HasLeft(*animator)) Object().SetActive(false);
}

void UIMessagePanel::SetShowing(bool on) {
    isShowing = on;
    animator->SetBool(Macros::ANIMATION_HIDDEN, !on);
    backgroundButton->Object().SetActive(on);
}

}  // namespace quendale
