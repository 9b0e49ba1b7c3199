/*
 * Shows and hides the campaign map and scrolls it to the current chunk. `Show` and `Hide` both
 * drop the listeners of the previous transition before they add their own, then flip the
 * animator's hidden flag. The trip to a chunk runs apart from this, as a routine.
 */
#include "game/screens/campaign/ui_campaign_screen.h"

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/config/macros.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/navigation/screen_manager.h"

namespace quendale {
namespace {

constexpr float kRestSeconds = 1;
constexpr float kTravelSeconds = 1;

}  // namespace

void UICampaignScreen::Setup() {
    backButton->OnClicked.Subscribe(*this, [] { ScreenManager::Instance().Back(); });
}

void UICampaignScreen::Show(bool /*back*/, bool immediate, Completion callback) {
    Object().SetActive(true);
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::CAMPAIGN);
    // New prize tables may have added a row to a chunk since it was measured, or taken one away.
    scroller->ResetItems(scroller->ItemCount());
    GoTo(CampaignManager::Instance().GetCurrentChunk()->index);

    // A pending `Hide` would otherwise still switch the object off after the screen had been shown
    // again.
    AnimationListener& listener = InterruptTransition();
    if (immediate) {
        animator->SetTrigger(Macros::ANIMATION_INSTANTON);
    } else {
        Object().BringToFront();
        if (callback) listener.OnAnimationEnded.SubscribeOnce(*this, std::move(callback));
    }
    animator->SetBool(Macros::ANIMATION_HIDDEN, false);
}

void UICampaignScreen::Hide(bool /*back*/, bool /*immediate*/, Completion callback) {
    // The callback is moved into the handler because it runs after `Hide` has returned. It is
    // called before the object goes inactive.
    InterruptTransition().OnAnimationStarted.SubscribeOnce(*this, [this, callback = std::move(callback)] {
        if (callback) callback();
        Object().SetActive(false);
    });
    animator->SetBool(Macros::ANIMATION_HIDDEN, true);
}

void UICampaignScreen::GoTo(int chunkIndex) {
    // Stopping the earlier trip leaves only the latest target when calls follow each other
    // closely. With one second of rest and one of travel, the map arrives about two seconds after
    // the call.
    travelling.Stop();
    travelling = StartRoutine(Travel(chunkIndex));
}

AnimationListener& UICampaignScreen::InterruptTransition() {
    auto& listener = Object().Require<AnimationListener>();
    listener.OnAnimationStarted.Unsubscribe(*this);
    listener.OnAnimationEnded.Unsubscribe(*this);
    return listener;
}

Routine UICampaignScreen::Travel(int chunkIndex) {
    co_await Seconds(kRestSeconds);
    scroller->GlideToChunk(chunkIndex, kTravelSeconds);
}

}  // namespace quendale
