#pragma once

#include <string>

#include "kit/ads/admob_full_screen.h"
#include "kit/ads/full_screen_unit.h"

namespace quendale {

enum class InterstitialState { None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed };

// The full-screen advert between two games.
class Interstitial
    : public FullScreenUnit<Interstitial, InterstitialState, ScreenCover::Cause::Interstitial> {
public:
    static constexpr auto& OnInterstitialStateChange = OnStateChange;
    // Raised with the unit's code before every try to show. A listener can stop the show with `Destroy`.
    static inline WorldLocal<Event<const std::string&>> OnInterstitialPreShowEvent;

    static void Show();

protected:
    virtual void ShowInterstitial() = 0;
};

class AdMobInterstitial final : public AdMobFullScreen<Interstitial> {
public:
    AdMobInterstitial() : AdMobFullScreen(FullScreenFormat::Interstitial, "interstitial_network") {}

    void Request() override;

private:
    void ShowInterstitial() override;
};

}  // namespace quendale
