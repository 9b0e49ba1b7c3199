/*
 * Runs the main menu: it shows the player's progress, sends button presses to the screen manager
 * and draws attention to a waiting daily reward. `Show` refreshes the values and then lets the
 * animators bring the parts in. While the screen is enabled it listens for changes of the reward,
 * and a routine shakes the reward button at intervals.
 */
#include "game/screens/title/ui_title_screen.h"

#include "game/config/analytics_manager.h"
#include "game/config/macros.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/daily/daily_reward_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/progress_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kCampaignRetrySeconds = 0.2f;
constexpr float kWaitingRewardScale = 1.5f;
constexpr float kSecondsBetweenShakes = 2;
constexpr float kShakeSeconds = 0.5f;
constexpr double kShakesPerSecond = 8;

}  // namespace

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
    // The subscription keeps a view of the word and not a copy, so the word has to be a lasting
    // constant.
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
    // Read once, when the screen starts. Where daily rewards are off, the button is taken away
    // altogether.
    dailyRewardButton->Object().SetActive(DailyRewardManager::Instance().IsEnabled);
}

void UITitleScreen::OnEnable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Subscribe(*this, &UITitleScreen::UpdateDailyReward);
    StartRoutine(ShakeWhileRewardWaits());
}

void UITitleScreen::OnDisable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Unsubscribe(*this);
    // The screen may go in the middle of a shake, and the button must not stay off centre.
    dailyRewardButton->Transform().SetShift({});
}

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

void UITitleScreen::UpdateValues() {
    const CampaignManager& campaign = CampaignManager::Instance();
    const std::string category = campaign.GetCurrentCategoryName();
    const int level = campaign.GetCurrentLevelIndex();
    // The campaign has no position to show yet, so the whole update runs again after 0.2 seconds.
    // The texts of the campaign keep what they had, while the player's level and the reward below
    // are updated on each try.
    if (level < 0 || category.empty()) {
        ComponentExt::DelayedInvoke(
            *this, [this] { UpdateValues(); }, kCampaignRetrySeconds);
    } else {
        campaignCategoryText->SetText(category);
        campaignLevelText->SetText(fmt::format("{} {}", Localized("LEVEL"), level));
    }

    const ProgressManager& progress = ProgressManager::Instance();
    // Player levels count from 0 and are shown from 1.
    playerLevelText->SetText(fmt::format("{} | {} {}", progress.GetPlayerLevelName(), Localized("LEVEL"),
                                         progress.GetPlayerLevel() + 1));
    UpdateDailyReward();
}

void UITitleScreen::UpdateDailyReward() {
    const bool waiting = DailyRewardManager::Instance().IsDailyRewardAvailable();
    dailyRewardButton->Transform().SetScale(waiting ? kWaitingRewardScale : 1);
    // Fades the golden cover of the button fully in or out, through the blend that the layout
    // added.
    dailyRewardButton->Object().Require<Animator>().SetFloat(Macros::ANIMATION_PROGRESS, waiting ? 1 : 0);
}

Routine UITitleScreen::ShakeWhileRewardWaits() {
    while (DailyRewardManager::Instance().IsEnabled) {
        // The wait comes before the check, so that `continue` cannot loop without a pause while no
        // reward waits.
        co_await Seconds(kSecondsBetweenShakes);
        if (!DailyRewardManager::Instance().IsDailyRewardAvailable()) continue;

        co_await Animate(kShakeSeconds, [this](float progress) {
            // The remainder is taken in double and narrowed afterwards, because a float would lose
            // the fraction once the clock has grown large.
            const auto phase = static_cast<float>(std::fmod(Time().now * kShakesPerSecond, 1));
            // Swings between -0.5 and 0.5, eight times a second. With a `shakeAmount` of 30, phase
            // 0 gives -15 units, 0.25 gives 0 and 0.5 gives 15.
            const float swing = 2 * PingPong(phase, 0.5f) - 0.5f;
            // The last step, at progress 1, puts the button back in its place.
            dailyRewardButton->Transform().SetShift({progress < 1 ? swing * shakeAmount : 0, 0});
        });
    }
}

}  // namespace quendale
