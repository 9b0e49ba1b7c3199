#pragma once

#include <functional>

#include "kit/ads/admob_full_screen.h"
#include "kit/ads/full_screen_unit.h"

namespace quendale {

enum class RewardedState {
    None,
    Requesting,
    RequestFailed,
    Ready,
    Showing,
    ShowFailed,
    Rewarded,
    Canceled,
    Failed
};

// The video that the player chooses to watch for a reward.
class Rewarded : public FullScreenUnit<Rewarded, RewardedState, ScreenCover::Cause::Rewarded> {
public:
    static constexpr auto& OnRewardedStateChange = OnStateChange;

    static void Show(std::function<void()> onReward, std::function<void()> onCancel);
    // Calls whichever callback of the latest show has become due. Each runs at most once, and a cancel never
    // follows the reward.
    static void DeliverOutcome();

protected:
    static void OnRewarded();
    static void OnRewardClaimed() { SetState(State::None); }

    virtual bool CanShow() const = 0;
    virtual void ShowRewarded() = 0;
    void OnClosed() override;
    void OnFailedToShow() override;

private:
    // Kept apart from the format's state, which moves on to the next video while this one may still answer.
    struct Viewing {
        std::function<void()> onReward;
        std::function<void()> onCancel;
        bool earned;
        bool ended;
    };

    static inline WorldLocal<Viewing> viewing;
};

// The video it holds stays good for a show until the next one has loaded.
class AdMobReward final : public AdMobFullScreen<Rewarded> {
public:
    AdMobReward() : AdMobFullScreen(FullScreenFormat::Rewarded, "rewarded_network") {}

private:
    bool CanShow() const override { return CanShowLoaded(); }
    void ShowRewarded() override;
};

}  // namespace quendale
