#pragma once

#include "kit/ads/ad_unit.h"
#include "kit/ads/screen_cover.h"

namespace quendale {

// A unit whose advert is loaded ahead of time and then shown over the whole game.
template <class Format, class State, ScreenCover::Cause kCause>
class FullScreenUnit : public AdUnit<Format, State> {
    using Unit = AdUnit<Format, State>;

public:
    static bool IsReady() { return Unit::GetState() == State::Ready; }
    // Gives up the loaded advert.
    static void Destroy() { Unit::SetState(State::None); }
    static void OnShowFailed() { EndShow(State::ShowFailed); }

    virtual void Request() = 0;

protected:
    static bool IsOnScreen() { return ScreenCover::IsCoveredBy(kCause); }

    // Showing uses the advert up, so the next one is requested without the usual delay.
    static void BeginShow() {
        ScreenCover::Set(kCause, true);
        if (!IsReady()) return;
        Unit::ForceUpdate();
        Unit::SetState(State::Showing);
    }

    // The format may have moved on to its next advert while this one was on the screen.
    static void EndShow(State outcome) {
        if (Unit::GetState() == State::Showing) Unit::SetState(outcome);
        ScreenCover::Set(kCause, false);
    }

    virtual void OnLoaded() { Unit::SetState(State::Ready); }
    virtual void OnClosed() { EndShow(State::None); }
    virtual void OnFailedToShow() { OnShowFailed(); }
};

}  // namespace quendale
