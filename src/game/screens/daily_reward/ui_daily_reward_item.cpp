/*
 * Translates the state of one reward day into a position on the animator's scale and moves the
 * tile there. UpdateInfo runs after Setup, on being enabled and on each change event, and calls
 * Advance only if the wanted status differs from the one stored. Collecting calls Advance
 * directly.
 */
#include "game/screens/daily_reward/ui_daily_reward_item.h"

#include <string>
#include <utility>

#include "game/config/macros.h"
#include "game/modes/daily/calendar.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

constexpr float kStepTime = 2;
constexpr float kSecondsPerDay = std::chrono::duration<float>(kCalendarDay).count();

}  // namespace

void UIDailyRewardItem::Setup(const DailyRewardLevel& day, CollectAction onTap) {
    level = &day;
    collectAction = std::move(onTap);
    UpdateInfo();
}

void UIDailyRewardItem::ChangeStatusToOpen() {
    // Does not look at `status`, so the step from 1 to 2 plays even if a change event has already
    // put the tile at collected.
    Advance(kReady, kCollected);
}

void UIDailyRewardItem::CollectAnimation(int transactionID) {
    particles->SetActive(true);
    ChangeStatusToOpen();
    CoinsManager::Instance().StartAnimation(transactionID, Object());
}

void UIDailyRewardItem::OnEnable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Subscribe(*this, &UIDailyRewardItem::UpdateInfo);
    particles->SetActive(false);
    // Forgetting the status makes the next refresh pose the tile anew, so a ready one rises again
    // each time it is enabled.
    status.reset();
    if (level) UpdateInfo();
}

void UIDailyRewardItem::OnStart() {
    button->OnClicked.Subscribe(*this, &UIDailyRewardItem::OnClick);
}

void UIDailyRewardItem::OnFixedStep() {
    const DailyRewardManager& rewards = DailyRewardManager::Instance();
    // Only the current day's bar moves. With a quarter of a day left to wait it stands at 0.75.
    if (rewards.IsCurrentReward(level->index))
        fillImage->SetFillAmount(1 - rewards.GetTimeUntilNextReward() / kSecondsPerDay);
}

void UIDailyRewardItem::OnDisable() {
    DailyRewardManager::OnDailyRewardChangeEvent->Unsubscribe(*this);
}

void UIDailyRewardItem::UpdateInfo() {
    for (const Ref<Label>& label : {number1Text, number2Text})
        label->SetText(std::to_string(level->index + 1));
    coinAmmountText->SetText(std::to_string(level->coins));
    fillImage->SetFillAmount(level->solved ? 1 : 0);
    // Puts the running value back over the 0 or 1 just set, without waiting for the next step.
    OnFixedStep();

    const DailyRewardManager& rewards = DailyRewardManager::Instance();
    const bool ready = rewards.IsCurrentReward(level->index) && rewards.IsDailyRewardAvailable();
    const float wanted = level->solved ? kCollected : ready ? kReady : kWaiting;
    // A ready tile rises from waiting, while the other states are taken up at once, as start and
    // end are equal.
    if (status != wanted) Advance(ready ? kWaiting : wanted, wanted);
}

void UIDailyRewardItem::Advance(float start, float end) {
    status = end;
    motion.Stop();
    const auto pose = [this, start, end](float progress) {
        animator->SetFloat(Macros::ANIMATION_PROGRESS, Lerp(start, end, progress));
    };
    // Applies the start pose now, which is also the end pose when there is nothing to animate.
    pose(0);
    if (start != end) motion = StartRoutine(Animate(kStepTime, pose));
}

}  // namespace quendale
