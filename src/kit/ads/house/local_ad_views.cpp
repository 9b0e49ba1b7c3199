/*
 * Runs the house-advert views. Open stores the unit's data and activates the object,
 * ShowRandomLink then picks a link, and a tap reports and opens that same link. The interstitial
 * adds a close callback, while the banner repeats the pick from a routine. Initialize has to run
 * before a show, since it hides the object and connects the buttons.
 */
#include "kit/ads/house/local_ad_views.h"

#include <utility>

#include "engine/scene/world.h"
#include "platform/url_opener.h"

namespace quendale {
namespace {

constexpr double kSecondsPerBannerLink = 60;

}  // namespace

void LocalAdView::Initialize() {
    Object().SetActive(false);
    _AdButton->OnClicked.Subscribe(*this, &LocalAdView::OnAdClicked);
    _AdImage->SetMode(ImageMode::Fitted);
}

void LocalAdView::Open(LocalAdInfo adInfo, LocalAdListeners adListeners) {
    info = std::move(adInfo);
    listeners = std::move(adListeners);
    Object().SetActive(true);
}

void LocalAdView::ShowRandomLink(const std::string& format) {
    // Close is virtual, so an interstitial without links still runs its close callback.
    if (info.AdLinks.empty()) return Close();
    link = Random().Pick(info.AdLinks);
    _AdImage->SetSprite(link.Sprite);
    if (listeners.onShown) listeners.onShown(format);
}

void LocalAdView::OnAdClicked() {
    if (listeners.onClicked) listeners.onClicked(link.Name);
    Service<UrlOpener>().Open(link.GoogleLink);
}

void LocalInterstitialView::Initialize() {
    LocalAdView::Initialize();
    _CloseButton->OnClicked.Subscribe(*this, &LocalInterstitialView::Close);
}

void LocalInterstitialView::Show(LocalAdInfo adInfo, std::function<void()> onClosed,
                                 LocalAdListeners adListeners) {
    // Stored before ShowRandomLink, which may close the view at once.
    closeCallback = std::move(onClosed);
    Open(std::move(adInfo), std::move(adListeners));
    ShowRandomLink("Interstitial");
}

void LocalInterstitialView::Close() {
    LocalAdView::Close();
    // The member is emptied before the call, so a second Close runs nothing, and a callback that
    // starts a new Show keeps the new callback.
    if (const auto closed = std::exchange(closeCallback, nullptr)) closed();
}

void LocalInterstitialView::OnAdClicked() {
    Close();
    LocalAdView::OnAdClicked();
}

void LocalBannerView::Show(LocalAdInfo adInfo, LocalAdListeners adListeners) {
    Open(std::move(adInfo), std::move(adListeners));
    rotation.Stop();
    rotation = StartRoutine(RotateLinks());
}

Routine LocalBannerView::RotateLinks() {
    while (true) {
        ShowRandomLink("Banner");
        co_await Seconds(kSecondsPerBannerLink);
    }
}

}  // namespace quendale
