/*
 * Starts rewarded videos and settles their callbacks. Show records both callbacks in the shared
 * viewing, the unit's events mark it as earned or ended, and a separate call to DeliverOutcome
 * runs the callback that is due.
 */
#include "kit/ads/rewarded.h"

#include <utility>

#include "platform/console.h"

namespace quendale {
namespace {

void CallOnce(std::function<void()>& callback) {
    // Emptied before the call, so a repeated DeliverOutcome finds nothing to run.
    if (const auto call = std::exchange(callback, nullptr)) console::Guard("rewarded video callback", call);
}

}  // namespace

void Rewarded::Show(std::function<void()> onReward, std::function<void()> onCancel) {
    Rewarded* const unit = Current->Get();
    if (!unit || IsOnScreen() || !(IsReady() || unit->CanShow())) return;

    *viewing = {.onReward = std::move(onReward), .onCancel = std::move(onCancel)};
    if (unit->CanShow()) return unit->ShowRewarded();

    // The caller was told that a video is ready, and waits for an answer.
    BeginShow();
    unit->OnFailedToShow();
}

void Rewarded::DeliverOutcome() {
    // Tested first, so a video both earned and ended gives only the reward.
    if (viewing->earned) {
        CallOnce(viewing->onReward);
    } else if (viewing->ended) {
        CallOnce(viewing->onCancel);
    }
    if (GetState() == State::Rewarded) OnRewardClaimed();
}

void Rewarded::OnRewarded() {
    viewing->earned = true;
    // The reward may come after the close, so Canceled can still become Rewarded. In other states
    // only the flag is set.
    if (GetState() == State::Showing || GetState() == State::Canceled) SetState(State::Rewarded);
}

void Rewarded::OnClosed() {
    viewing->ended = true;
    EndShow(State::Canceled);
}

void Rewarded::OnFailedToShow() {
    viewing->ended = true;
    OnShowFailed();
}

void AdMobReward::ShowRewarded() {
    Loaded()->OnRewardEarned.Subscribe(*this, &OnRewarded);
    ShowLoaded();
}

}  // namespace quendale
