/*
 * Shows the current interstitial unit, if there is one, and drives the AdMob one.
 */
#include "kit/ads/interstitial.h"

namespace quendale {

void Interstitial::Show() {
    if (*Current) (*Current)->ShowInterstitial();
}

void AdMobInterstitial::Request() {
    DropLoaded();
    AdMobFullScreen::Request();
}

void AdMobInterstitial::ShowInterstitial() {
    OnInterstitialPreShowEvent->Raise(Code());
    // Checked after the event, because a listener may have destroyed the advert.
    if (IsReady() && CanShowLoaded()) ShowLoaded();
}

}  // namespace quendale
