/*
 * Runs the app-open format: the static calls go to the current unit when there is one, and a
 * finished load stamps the expiry time that the network unit checks before it shows.
 */
#include "kit/ads/app_open_advert.h"

#include "platform/console.h"
#include "platform/printable.h"

namespace quendale {

void AppOpenAdvert::Show() {
    if (*Current) (*Current)->ShowAd();
}

void AppOpenAdvert::Destroy() {
    if (*Current) (*Current)->DestroyAd();
    FullScreenUnit::Destroy();
}

void AppOpenAdvert::OnLoaded() {
    *ExpireTime = UtcNow() + TIMEOUT;
    // Comes after the new expiry time is set, so whoever sees the Ready state already finds the
    // advert unexpired.
    FullScreenUnit::OnLoaded();
}

void AdMobAppOpenAdvert::Request() {
    DropLoaded();
    AdMobFullScreen::Request();
}

void AdMobAppOpenAdvert::ShowAd() {
    if (!CanShowLoaded() || IsExpired()) return console::Warning("App open ad is not ready yet.");

    console::Info("Showing AppOpenAd.");
    ShowLoaded();
    // Unlike the other formats, this one rests after a show.
    RestartRequestDelay();
}

void AdMobAppOpenAdvert::OnLoaded() {
    console::Info("AppOpenAd loaded with response : {}",
                  ForLog(Loaded()->MediationAdapterClassName().value_or("")));
    AppOpenAdvert::OnLoaded();
}

}  // namespace quendale
