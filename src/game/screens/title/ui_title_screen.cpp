#include "game/screens/title/ui_title_screen.h"

#include "game/config/analytics_manager.h"
#include "game/config/macros.h"
#include "game/navigation/screen_manager.h"

namespace quendale {

void UITitleScreen::Show(bool, bool immediate, Completion callback) {
    Object().SetActive(true);
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::MAIN_MENU);
    UpdateValues();

    for (const Ref<Animator>& animator : {topAnimator, lettersAnimator, buttonsAnimator}) {
        if (immediate) animator->SetTrigger(Macros::ANIMATION_INSTANTON);
        animator->SetBool(Macros::ANIMATION_HIDDEN, false);
    }
    if (immediate && callback) callback();
}

void UITitleScreen::OnStarted() {
    const auto bind = [this](const Ref<Button>& button, std::string_view word) {
        button->OnClicked.Subscribe(*this, [this, word] { OnButtonPressed(word); });
    };
    bind(campaignButton, Macros::MAIN_CAMPAIGN);
    bind(dailyButton, Macros::MAIN_DAILY);
    bind(classicButton, Macros::MAIN_CLASSIC);
    bind(messageButton, Macros::MAIN_MESSAGE);
    bind(settingsButton, Macros::MAIN_SETTINGS);
    bind(dailyRewardButton, Macros::MAIN_DAILY_REWARD);
    bind(playerButton, Macros::MAIN_PLAYER_PROGRESS);
}

void UITitleScreen::OnEnable() {}

void UITitleScreen::OnDisable() {}

void UITitleScreen::OnButtonPressed(std::string_view word) {
    ScreenManager& screens = ScreenManager::Instance();
    if (word == Macros::MAIN_CAMPAIGN) screens.Show(SCREENS::CAMPAIGN);
    if (word == Macros::MAIN_DAILY) screens.Show(SCREENS::DAILY);
    if (word == Macros::MAIN_CLASSIC) screens.Show(SCREENS::CLASSIC);
    if (word == Macros::MAIN_MESSAGE) screens.Show(SCREENS::MESSAGE);
    if (word == Macros::MAIN_SETTINGS) screens.Show(SCREENS::SETTINGS);
    if (word == Macros::MAIN_PLAYER_PROGRESS) screens.Show(SCREENS::PLAYER_PROGRESS);
    if (word == Macros::MAIN_DAILY_REWARD) screens.Show(POPUPS::DAILY_REWARD);
}

void UITitleScreen::UpdateValues() {}

}  // namespace quendale
