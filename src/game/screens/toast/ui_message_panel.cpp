#include "game/screens/toast/ui_message_panel.h"

#include "game/config/macros.h"
#include "game/navigation/screen_manager.h"
#include "kit/essentials/component_ext.h"

namespace quendale {
namespace {

constexpr float kFadeAllowance = 1;

}  // namespace

void UIMessagePanel::ShowText(const std::string& message) {
    Object().SetActive(true);
    text->SetText(message);
    SetShowing(true);
}

void UIMessagePanel::Hide() {
    SetShowing(false);
    const auto putAway = [this] { Object().SetActive(isShowing); };
    ComponentExt::DelayedInvoke(*this, putAway, kFadeAllowance);
}

void UIMessagePanel::OnCreate() {
    backgroundButton->OnClicked.Subscribe(*this, [] { ScreenManager::Instance().HideMessage(); });
    SetShowing(false);
    Object().SetActive(false);
}

void UIMessagePanel::SetShowing(bool on) {
    isShowing = on;
    animator->SetBool(Macros::ANIMATION_HIDDEN, !on);
    backgroundButton->Object().SetActive(on);
}

}  // namespace quendale
