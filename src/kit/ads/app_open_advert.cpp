#include "kit/ads/app_open_advert.h"

#include <chrono>

#include "platform/console.h"

namespace quendale {
namespace {

constexpr std::chrono::hours kTimeout{4};

}  // namespace

void AppOpenAdvert::Show() {
    if (*Current) (*Current)->ShowAd();
}

void AppOpenAdvert::Destroy() {
    if (*Current) (*Current)->DestroyAd();
    FullScreenUnit::Destroy();
}

void AppOpenAdvert::OnLoaded() {
    *expireTime = UtcNow() + kTimeout;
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
    console::Info("AppOpenAd loaded with response : {}", Loaded()->MediationAdapterClassName().value_or(""));
    AppOpenAdvert::OnLoaded();
}

}  // namespace quendale
