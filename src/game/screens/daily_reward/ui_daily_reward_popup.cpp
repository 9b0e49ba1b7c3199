/*
 * Fills the popup with a tile for each day, collects today's reward and shows the time that
 * matters. Taps on tiles and the main button both end in OnItemClicked, which alone decides
 * whether anything is collected. The button's text follows the manager's change event, while the
 * timer is rewritten every frame.
 */
#include "game/screens/daily_reward/ui_daily_reward_popup.h"

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/navigation/time_text.h"
#include "game/screens/style/content.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr int kLastDay = DailyRewardManager::kDays - 1;
constexpr float kCloseDelay = 1.5f;

void Close() {
    ScreenManager::Instance().ClosePopup();
}

}  // namespace

bool UIDailyRewardPopup::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::DAILY_REWARD);
    DailyRewardCallback();
    UpdateTime();
    return true;
}

void UIDailyRewardPopup::OnEnable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Subscribe(*this, &UIDailyRewardPopup::DailyRewardCallback);
}

void UIDailyRewardPopup::Setup() {
    for (int day = 0; day <= kLastDay; ++day) {
        // The last day goes into a container of its own, outside the grid.
        SceneObject& container = day == kLastDay ? *itemsLastContainer : *itemsContainer;
        auto& item = container.Instantiate<UIDailyRewardItem>(itemTemplate(day));
        // The tile keeps a pointer to this level, and the bound callback one to the popup, so both
        // must outlive the tile.
        item.Setup(*DailyRewardManager::Instance().GelDailyRewardLevel(day),
                   std::bind_front(&UIDailyRewardPopup::OnItemClicked, this));
        items.emplace_back(item);
    }
    closeButton->OnClicked.Subscribe(*this, &UIDailyRewardPopup::OnCloseButtonPressed);
}

void UIDailyRewardPopup::OnDisable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Unsubscribe(*this);
}

void UIDailyRewardPopup::DailyRewardCallback() {
    SetKey(*buttonText, DailyRewardManager::Instance().IsDailyRewardAvailable() ? "COLLECT" : "GENERAL_BACK");
}

void UIDailyRewardPopup::OnItemClicked(UIDailyRewardItem& item) {
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    // Every tile reports its taps, so those on other days, or after today's reward is collected,
    // end here.
    if (!rewards.IsCurrentReward(item.Level().index) || !rewards.IsDailyRewardAvailable()) return;

    const int transactionID = rewards.CollectDailyReward();
    // An ordinary day sends its coins from the tile. The last one only opens its chest there and
    // leaves the rest to the overlay, which gets the same transaction.
    if (item.Level().index != kLastDay) return item.CollectAnimation(transactionID);
    item.ChangeStatusToOpen();
    ScreenManager::Instance().ShowOverlay(transactionID, OVERLAY::DAILY_REWARD);
}

void UIDailyRewardPopup::OnCloseButtonPressed() {
    // With nothing to collect the button merely goes back, without the delay.
    if (!DailyRewardManager::Instance().IsDailyRewardAvailable()) return Close();
    // Only the current day's tile answers.
    for (const Ref<UIDailyRewardItem>& item : items) OnItemClicked(*item);
    // Leaves 1.5 seconds to see the reward being collected before the popup goes.
    ComponentExt::DelayedInvoke(*this, Close, kCloseDelay);
}

void UIDailyRewardPopup::UpdateTime() {
    const DailyRewardManager& rewards = DailyRewardManager::Instance();
    const bool available = rewards.IsDailyRewardAvailable();
    // One label serves two countdowns: the time left to collect if a reward is ready, otherwise
    // the wait for the next.
    const float seconds = available ? rewards.GetTimeLeftToCollect() : rewards.GetTimeUntilNextReward();
    timerText->SetText(fmt::format("{} {}",
                                   Localized(available ? "DAILY_REWARD_TIME_LEFT" : "DAILY_REWARD_TIME_NEXT"),
                                   HoursMinutesAndSeconds(seconds)));
}

}  // namespace quendale
